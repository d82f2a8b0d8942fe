-- The player's cards. Scripts know a card by its index in the card list.
local Window = require "window"
local ui = Window.define("Heroes").ui

-- By card index, each row's widgets and card. A card that the tables lack has no row.
local rows = {}

function Heroes.init() Window.fitList(ui) end

local function fill(row, index)
    local _, level = Global:GetCardInfo(index)
    local health, attack = Global:GetHeroBaseInfo(index, "total_hp"), Global:GetHeroBaseInfo(index, "total_attack")
    row.ui.portrait:SetTextrueName(row.card.portrait)
    row.ui.name:SetText(row.card.name)
    row.ui.level:SetText("Lv " .. level)
    row.ui.numbers:SetText(("Health %d    Attack %d"):format(health, attack))
    row.ui.team:setVisible(Global:IsCardInTeam(index))
end

function Heroes.refreshRow(index) Window.given(fill, rows[index], index) end

local function addRow(index, card)
    rows[index] = {ui = Window.addRow(ui.list, "HeroRow.xml"), card = card}
    Window.onTap(rows[index].ui.open, "Hero.open(%d)", index)
    fill(rows[index], index)
end

function Heroes.onShow()
    rows = {}
    for index = 0, Global:GetCardCount() - 1 do Window.given(addRow, index, Window.card(Global:GetCardInfo(index))) end
end
