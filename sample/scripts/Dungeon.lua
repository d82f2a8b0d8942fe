-- The map of the one story dungeon. Each node opens when the one before it is cleared.
local Window = require "window"
local ui = Window.define("Dungeon").ui

local DUNGEON, STORY, CLEARED = 0, 0, 4
-- The layout's nodes, by the monster that guards each. The map leaves out a node beyond them.
local GUARDS = {[0] = 101, 102, 103, 104}

-- The name of the node before this one, while that is not cleared.
local function blocker(node)
    if node == 0 then return nil end
    local name, state = Global:GetFbNodeInfo(DUNGEON, node - 1)
    if state ~= CLEARED then return name end
end

-- A locked node looks off, and a tap on it says why.
local function showNode(node, guard, name, state)
    local open = not blocker(node)
    ui["name" .. node]:SetText(name)
    ui["face" .. node]:SetTextrueName(guard.figure .. "_head.png")
    ui["face" .. node]:SetOpacity(open and 255 or 90)
    ui["cleared" .. node]:setVisible(state == CLEARED)
    ui["node" .. node]:SetNormalImage(open and "node.png" or "node_off.png")
    Window.onTap(ui["node" .. node], "Dungeon.enter(%d)", node)
end

function Dungeon.init()
    Window.lift(Dungeon.layout, 0.5)
    Window.lift(ui.heading, 0.5)
end

function Dungeon.onShow()
    Global:SetPlayerInfo(DUNGEON, "FbId")
    Global:SetPlayerInfo(STORY, "NodeType")
    local title, count = Global:GetFbInfo(DUNGEON)
    ui.heading:SetText(title)
    for node = 0, count - 1 do
        local name, state = Global:GetFbNodeInfo(DUNGEON, node)
        Window.given(showNode, node, Window.card(GUARDS[node]), name, state)
    end
end

-- The answer brings the whole battle, and takes the game into the combat state.
function Dungeon.enter(node)
    local before = blocker(node)
    if before then return Prompt.say("NodeLocked", before) end
    for position = 0, Global:GetTeamMemberNum(0) - 1 do
        local card, server = Global:GetTeamMemberCardId(position, 0)
        Global:SetLineupDataItem(position, card, server, 0)
    end
    Dungeon.place = Global:GetFbNodeInfo(DUNGEON, node)
    Global:SetPlayerInfo(node, "NodeId")
    Global:RequestMsgFbConfirm(false)
end

function Dungeon.on.GED_SHOW_BUYPHYSICAL() Prompt.say("TooTired") end
