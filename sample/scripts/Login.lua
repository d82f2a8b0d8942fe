-- From the server list to a running game: look the device's account up, register if there is none, log in.
local Window = require "window"
local ui = Window.define("Login").ui

local hasAccount = false

function Login.init()
    Window.lift(ui.content, 0.5)
    ui.name:SetInputCountLimit(12)
    ui.name:SetBlinkLabelColor(244, 193, 82)
    Window.onTap(ui.start, "Login.start()")
    Global:SetScriptFunctionGlobalSelect("Global:PlayEffectWithKey('tap')")
end

function Login.onShow()
    ui.naming:setVisible(false)
    Global:RequestPlatformServerInfo(true)
end

function Login.choose(chosen)
    for index = 0, Global:GetGameServerNum() - 1 do
        Window.widgets(ui.servers:GetListItem(index)).chosen:setVisible(index == chosen)
    end
    local id, _, address, port = Global:GetGameServerInfoByIndex(chosen)
    Global:SaveEverLoginedServerID(id)
    Global:SetLoginInfo(address, port, "")
    Global:RequestUserAccount()
end

function Login.start()
    if hasAccount then return Global:SendLoginData() end
    -- Without a name field, no server has answered yet.
    if not ui.naming:isVisible() then return Login.onShow() end
    if not Global:CheckUserName(ui.name:GetText()) then return Prompt.say("BadName") end
    Global:SetUserAccountInfo("userName", ui.name:GetText())
    Global:SendRegistData()
end

function Login.on.GED_APPLICATION_INITED() GameState:StateChangeToLogin() end

function Login.on.GED_NEED_LOGIN() GameState:StateChangeToLogin() end

function Login.on.GED_GAME_STATE_LOGIN() Login.show() end

function Login.on.GED_REQUEST_SERVERADDRESS_SUCCEED_GAMESTART()
    ui.servers:RemoveAllItem()
    for index = 0, Global:GetGameServerNum() - 1 do
        local row = Window.addRow(ui.servers, "ServerRow.xml")
        local _, name = Global:GetGameServerInfoByIndex(index)
        row.name:SetText(name)
        row.status:SetText("Open")
        Window.onTap(row.choose, "Login.choose(%d)", index)
    end
    Login.choose(0)
end

function Login.on.GED_REQUEST_SERVERADDRESS_FAILED() Prompt.say("NoServers") end

function Login.on.GED_USER_ACCOUNT_STATE(state)
    hasAccount = state == "GetAccount_Success"
    ui.naming:setVisible(not hasAccount)
    ui.name:SetEnable(not hasAccount)
end

function Login.on.GED_REGISTER_SUCCEED()
    hasAccount = true
    Global:SendLoginData()
end

function Login.on.GED_REGISTER_FAILED() Prompt.say("RegisterFailed") end

function Login.on.GED_LOGIN_SCCEED()
    Frame.page = "Home"
    GameState:StateChangeToRun()
end
