-- The steps of a login at the stand-in server: dofile("support/login.lua").
dofile("support/check.lua")

function chooseServer()
    GameState:StateChangeToLogin()
    Global:RequestPlatformServerInfo(true)
    await("GED_REQUEST_SERVERADDRESS_SUCCEED_GAMESTART")
    local id, _, address, port = Global:GetGameServerInfoByIndex(0)
    Global:SaveEverLoginedServerID(id)
    Global:SetLoginInfo(address, port, "")
end

function lookUpAccount()
    Global:RequestUserAccount()
    return await("GED_USER_ACCOUNT_STATE")
end

function register(name)
    Global:SetUserAccountInfo("userName", name)
    Global:SendRegistData()
    await("GED_REGISTER_SUCCEED")
end

function enterGame()
    Global:SendLoginData()
    expect(await("GED_LOGIN_SCCEED"), "EnterGame")
    GameState:StateChangeToRun()
end

-- The mail box comes without an event of its own.
function openMailBox()
    Global:RequestGetFriendMail()
    Global:SetAckFinishEvent("GED_USER_DATA_CHANGED_MAIL")
    await("GED_USER_DATA_CHANGED_MAIL")
end
