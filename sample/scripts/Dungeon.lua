-- The map of the one story dungeon. Each node opens when the one before it is cleared.
local Window = require "window"
local ui = Window.define("Dungeon").ui

local DUNGEON, STORY, CLEARED = 0, 0, 4
local GUARDS = {[0] = 101, 102, 103, 104}

function Dungeon.init()
    Window.lift(Dungeon.layout, 0.5)
    Window.lift(ui.heading, 0.5)
end

function Dungeon.onShow()
    Global:SetPlayerInfo(DUNGEON, "FbId")
    Global:SetPlayerInfo(STORY, "NodeType")
    local title, count = Global:GetFbInfo(DUNGEON)
    ui.heading:SetText(title)
    local open = true
    for node = 0, count - 1 do
        local name, state = Global:GetFbNodeInfo(DUNGEON, node)
        ui["name" .. node]:SetText(name)
        ui["face" .. node]:SetTextrueName(Global:GetTableData_Card(GUARDS[node], "fullbody_img") .. "_head.png")
        ui["face" .. node]:SetOpacity(open and 255 or 90)
        ui["cleared" .. node]:setVisible(state == CLEARED)
        ui["node" .. node]:SetEnable(open)
        Window.onTap(ui["node" .. node], "Dungeon.enter(%d)", node)
        open = state == CLEARED
    end
end

-- The answer brings the whole battle, and takes the game into the combat state.
function Dungeon.enter(node)
    for position = 0, Global:GetTeamMemberNum(0) - 1 do
        local card, server = Global:GetTeamMemberCardId(position, 0)
        Global:SetLineupDataItem(position, card, server, 0)
    end
    Dungeon.place = Global:GetFbNodeInfo(DUNGEON, node)
    Global:SetPlayerInfo(node, "NodeId")
    Global:RequestMsgFbConfirm(false)
end

function Dungeon.on.GED_SHOW_BUYPHYSICAL() Prompt.say("TooTired") end
