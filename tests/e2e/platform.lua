dofile("support/check.lua")

-- A call whose signature the Java side lacks would be dropped in silence. Bytes that are not UTF-8 must be survived.
Host.javaCalls()
Global:ShowWebView(1, 2, 3, 4, "\255")
Global:ShowSendMailTextView(1, 2, 3, 4, "draft", 5, 6, 7, 8, 9)
Global:SetTextViewEdit(false)
expect((Global:GetTextViewText()), "draft")
expect(Global_platform:Is_VersionMatched(), true)
Global:RecordBox(2)
Global:RecordResetPoint()
expect(Host.javaCalls(), "showWebPage(3, 4, 1, 2, \239\191\189) showTextView(3, 4, 1, 2, 6, draft, 5, 7, 8, 9) " ..
    "setTextViewEnable(false) getTextViewText isVersionMatched RecordBox(2) TalkingDataRecord(洗点, 洗点次数:1)")

-- The kits answer in a later frame.
Global_platform:Loginto()
expect(Global_platform:Is_Logined(), false)
await("GED_COOPERATION_PLATFORM_LOGINED")
assert(Host.java("getGameData"):find('"UIN":"2001"', 1, true))
Global:FacebookLogin(0)
await("GED_FACEBOOK_LOGIN_SUCCESS")
Global:FacebookShare("a", "b", "c", "d", "e")
await("GED_FACEBOOK_SHARE_SUCCESS")
Host.javaCalls()
Global:RecordUserLogin()
expect(Host.javaCalls(), "RecordUserLogin(Player, 1)")

-- Nothing that Java hands in can do harm.
Host.frames(1)
Host.events()
expect(Host.java("SetPlatformInfo", nil), 0)
expect(Host.java("LoginPlatformResultCB", '{"userId": [1]}'), 0)
Host.java("SendMacAddress", nil)
Host.java("facebookLoginFriendsIdCallback", nil)
Host.java("facebookLoginCallback", 0, "1", nil, "ticket")
Host.java("UniPayAsynResultCB", "order", "", 1)
Host.java("UniPayAsynResultCB", "order", "detail", 0)
Host.java("checkOrder", nil, 1)
expect(Global_platform:HasLeakOrders(), false)
Host.java("checkOrder", "unknown", 0)
Host.java("showUserInfo", 3)
Host.frames(1)
expect(Host.events(), "GED_CHARGE_FAILED GED_SHOW_LBS_SHOW_USERINFO(3)")
Host.java("checkOrder", "order", 1)
expect(Global_platform:HasLeakOrders(), true)

-- The map's callbacks, and a share that the social network turned down.
Host.frames(1)
Host.events()
Host.java("setMyLoc", 31.2, 121.5, false)
Host.java("facebookShareCallback", 0)
Host.frames(1)
expect(Host.events(), "")
Host.java("setMyLoc", 31.2, 121.5, true)
Host.java("getSelectNearbyUser", 31.2, 121.5)
Host.frames(1)
expect(Host.events(), "GED_SHAKE_IPHONE GED_LBS_SELECT_NEAR_BY_USER(0)")

-- The payment page takes nine members in a fixed order, signed with a lower-case digest.
expect(Host.java("getTavimorPayCheckUrl1"), Host.java("getTavimorPayCheckUrl2"))
local query = Host.java("getTavimorPayUrl", "p7", "o9"):match("%?(.*)$")
local names = {}
for name in query:gmatch("([^&=]+)=[^&]*") do names[#names + 1] = name end
expect(table.concat(names, " "), "userid itemid billno gameid gameserverid channalid mac sign r")
assert(query:find("&itemid=p7&billno=o9&gameid=51&", 1, true), query)
assert(query:match("&sign=(%x+)&"):match("^[0-9a-f]+$"):len() == 32, query)
