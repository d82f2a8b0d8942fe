-- What every window's script builds on. It lies in files/ because that is where `require` looks.
local Window = {}

-- The layouts are 960 high. A 16:9 screen has this much more, which each window shares out in its init.
Window.spare = Global:IsRatio16X9() and 176 or 0

-- The widgets of a window or list item, by name: ui.title.
function Window.widgets(layout)
    return setmetatable({}, {__index = function(_, name) return layout:GetUINodeByName(name) end})
end

local function eventArguments(index)
    if Global:HasEventParam(index) == 1 then return Global:GetEventParam(index), eventArguments(index + 1) end
end

-- Makes the global table of a window in tables/ui.tsv, and the four functions that the library calls for it.
-- The script may add init(), onShow() and, in `on`, a function for each event that it wants; the event's
-- arguments arrive as texts.
function Window.define(name)
    local layout = Global:GetUIInterface(name)
    local window = {layout = layout, ui = Window.widgets(layout), on = {}}
    function window.init() end
    function window.onShow() end
    function window.show() Global:UIShow(layout) end
    function window.hide() Global:UIHide(layout) end
    function window.isShown() return Global:IsUIShow(layout) end

    _G[name] = window
    _G[name .. "_Init"] = function()
        for event in pairs(window.on) do Global:UICommandRegister(layout, event) end
        window.init()
    end
    _G[name .. "_OnShow"] = function() window.onShow() end
    _G[name .. "_OnClose"] = window.hide
    _G[name .. "_OnEvent"] = function(event) window.on[event](eventArguments(0)) end
    return window
end

-- The library keeps a callback as Lua text: Window.onTap(button, "Hero.open(%d)", index).
function Window.onTap(button, call, ...) button:SetEvent("Activate", call:format(...)) end

-- Moves a node up by a share of the spare height.
function Window.lift(node, share) node:setPosition(node:getPositionX(), node:getPositionY() + Window.spare * share) end

-- For a page with a heading over a list: the list takes all the spare height.
function Window.fitList(ui)
    local width, height = ui.list:GetSize()
    ui.list:SetSize(width, height + Window.spare)
    ui.list:SetViewCut(true)
    Window.lift(ui.heading, 1)
end

function Window.addRow(list, file)
    list:AddListItemWithUIFile(file)
    return Window.widgets(list:GetListItem(list:GetListItemTotalNum() - 1))
end

-- Calls show(...) unless one of the values is missing. What the server sends may name a position that the layout
-- lacks or a card that the tables lack, and a careful window skips what it cannot show rather than stop:
-- Window.given(addFighter, places[position], Window.card(template)). A call that may return nothing goes in
-- parentheses, so that it still counts as a value.
function Window.given(show, ...)
    for index = 1, select("#", ...) do
        if select(index, ...) == nil then return end
    end
    return show(...)
end

-- A card's texts and images from tables/cards.tsv, or nil for a template that the tables lack.
function Window.card(template)
    local function cell(column) return Global:GetTableData_Card(template, column) end
    local name = template and cell("name")
    if not name then return nil end
    return {name = name, story = cell("desc"), portrait = cell("headicon_coord"), figure = cell("fullbody_img")}
end

-- Shows one of a card's moves in a skeleton widget. Only "idle" repeats.
function Window.animate(skeleton, card, move)
    skeleton:InitWithFile(("%s_%s.sdp"):format(card.figure, move))
    skeleton:ResetAction(false, move == "idle")
end

return Window
