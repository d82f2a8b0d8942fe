-- A carousel of the heroes. No layout can hold a carousel, so the script makes it.
local Window = require "window"
local ui = Window.define("Home").ui

function Home.init()
    Window.lift(ui.greeting, 1)
    Window.lift(ui.hint, 1)
    Window.onTap(ui.adventure, "Frame.open('Dungeon')")
    Home.carousel = Global:CreateUIHome()
    Home.carousel:SetMenuSize(640, 300)
    Home.carousel:setPosition(0, 290)
    Home.layout:addChild(Home.carousel)
end

-- How many items the carousel holds. A card that the tables lack has none.
local itemCount

local function addItem(index, card)
    Home.carousel:AddListItemWithUIFile("HomeItem.xml")
    local item = Window.widgets(Home.carousel:GetListItem(itemCount))
    itemCount = itemCount + 1
    item.Textrue_house:SetTextrueName(card.portrait)
    item.name:SetText(card.name)
    Window.onTap(item.open, "Hero.open(%d)", index)
end

function Home.onShow()
    ui.greeting:SetText("Welcome, " .. Global:GetUserBaseInfo())
    Home.carousel:RemoveAllItem()
    itemCount = 0
    for index = 0, Global:GetCardCount() - 1 do Window.given(addItem, index, Window.card(Global:GetCardInfo(index))) end
end
