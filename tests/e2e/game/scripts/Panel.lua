-- Notes what happens to it in Panel.log, for the scenarios to take.
Panel = {log = {}}

local function note(...) table.insert(Panel.log, {...}) end

function Panel.take()
    local log = Panel.log
    Panel.log = {}
    return log
end

function Panel_Init()
    Panel.window = Global:GetUIInterface("Panel")
    Panel.window:GetUINodeByName("button"):SetEvent("Activate", "Panel_OnButton()")
    for _, event in ipairs {"GED_APPLICATION_INITED", "GED_SHOW_PROMPT", "GED_GAME_STATE_LOGIN"} do
        Global:UICommandRegister(Panel.window, event)
    end
end

function Panel_OnShow() note("show") end
function Panel_OnClose() Global:UIHide(Panel.window) end
function Panel_OnEvent(event) note(event, Global:GetEventParam(0)) end

function Panel_OnButton()
    note("button")
    Global:PushEvent("GED_EXIT_CLIENT")
end
