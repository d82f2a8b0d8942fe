dofile("support/login.lua")

chooseServer()
expect(lookUpAccount(), "GetAccount_NoExist")
Global:SendLoginData()
expect(select(4, await("GED_SHOW_ACCOUNTERROE")), "Unknown account or wrong password")
register("Ann")
enterGame()
expect((Global:GetUserBaseInfo()), "Ann")

-- A purchase goes out through Java and the signed address, and comes back as a settled order.
local _, diamonds = Global:GetGoldsAndDiamonds()
Global_platform:RequestExchangeRateList()
await("GED_PRODUCTLIST_REFRESHED")
Global_platform:GetTableData_Store(0, "Purse")
Host.javaCalls()
Global_platform:ChargeDiamondsOn(0)
Host.frames(4 * 38 - 5)
await("GED_CHARGE_SUCCEDED")
expect(select(2, Global:GetGoldsAndDiamonds()), diamonds + 60)
local calls = Host.javaCalls()
expect(calls[1][1] .. " " .. calls[2][1], "chargeDiamondsOn CallJavaIHaveGot")

-- For the next launch.
Global:RequestAccountData("ann", "secret", Global:GetGameUrlByKey("GetAccount"))
await("GED_ZV_GET_ACCOUNT_SCCEED")
Global:SaveAccountData()
Global:SetEffectEnable(false)

expect(Host.boxes(), "")
