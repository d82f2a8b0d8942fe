-- Items for diamonds, from tables/shop.tsv, and diamonds for money, from the price list on the web.
local Window = require "window"
local ui = Window.define("Shop").ui

local function addOffer(icon, name, detail, ...)
    local row = Window.addRow(ui.list, "OfferRow.xml")
    row.icon:SetTextrueName(icon)
    row.name:SetText(name)
    row.detail:SetText(detail)
    row.takeLabel:SetText("Buy")
    Window.onTap(row.take, ...)
end

local function fill()
    if not Shop.isShown() then return end
    ui.list:RemoveAllItem()
    for goods = 0, Global:GetShopNum() - 1 do
        local _, _, _, icon, name, _, _, item, _, price = Global:GetShopInfo_New(goods)
        local detail = ("%d diamonds. You have %d."):format(price, Global:GetItemCountBy_IDinTable(item))
        addOffer(icon, name, detail, "Global:RequestShopBuy(%d, 1)", goods)
    end
    for product = 0, Global_platform:GetProductKinds() - 1 do
        local diamonds, price = Global_platform:GetTableData_Store(product, "Diamonds")
        local detail = price .. " in play money"
        addOffer("icon_diamond.png", diamonds .. " diamonds", detail, "Global_platform:ChargeDiamondsOn(%d)", product)
    end
end

function Shop.init() Window.fitList(ui) end

function Shop.onShow()
    fill()
    Global_platform:RequestExchangeRateList()
end

Shop.on.GED_PRODUCTLIST_REFRESHED = fill
-- By then the new bag, which the library asks for after a purchase, has arrived too.
Shop.on.GED_CONNECT_SUCCEED = fill

function Shop.on.GED_CHARGE_SUCCEDED() Prompt.say("Paid") end

function Shop.on.GED_CHARGE_FAILED() Prompt.say("NotPaid") end
