-- The player's cards. Scripts know a card by its index in the card list.
local Window = require "window"
local ui = Window.define("Heroes").ui

function Heroes.init() Window.fitList(ui) end

function Heroes.refreshRow(index)
    local row = Window.widgets(ui.list:GetListItem(index))
    local template, level = Global:GetCardInfo(index)
    local health, attack = Global:GetHeroBaseInfo(index, "total_hp"), Global:GetHeroBaseInfo(index, "total_attack")
    row.portrait:SetTextrueName(Window.portrait(template))
    row.name:SetText(Window.cardName(template))
    row.level:SetText("Lv " .. level)
    row.numbers:SetText(("Health %d    Attack %d"):format(health, attack))
    row.team:setVisible(Global:IsCardInTeam(index))
end

function Heroes.onShow()
    for index = 0, Global:GetCardCount() - 1 do
        Window.onTap(Window.addRow(ui.list, "HeroRow.xml").open, "Hero.open(%d)", index)
        Heroes.refreshRow(index)
    end
end
