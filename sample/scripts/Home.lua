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

function Home.onShow()
    ui.greeting:SetText("Welcome, " .. Global:GetUserBaseInfo())
    Home.carousel:RemoveAllItem()
    for index = 0, Global:GetCardCount() - 1 do
        Home.carousel:AddListItemWithUIFile("HomeItem.xml")
        local item = Window.widgets(Home.carousel:GetListItem(index))
        local template = Global:GetCardInfo(index)
        item.Textrue_house:SetTextrueName(Window.portrait(template))
        item.name:SetText(Window.cardName(template))
        Window.onTap(item.open, "Hero.open(%d)", index)
    end
end
