-- One card, and its level-up.
local Window = require "window"
local ui = Window.define("Hero").ui

local card

local function value(key) return Global:GetHeroBaseInfo(card, key) end

-- The merit and the gold that it costs, and the attribute points that it brings.
local function nextLevel() return Global:GetHeroUpgradeSpecialLevel(card, value("level") + 1) end

local function refresh()
    for _, key in ipairs {"level", "total_hp", "total_attack", "total_defend"} do ui[key]:SetText(value(key)) end
    local canRise = value("level") < value("max_level")
    ui.raise:SetEnable(canRise)
    ui.cost:SetText(canRise and ("Costs %d merit and %d gold"):format(nextLevel()) or "Fully trained")
end

function Hero.init()
    Window.lift(Hero.layout, 0.5)
    ui.figure:setScale(1.3)
    Window.onTap(ui.close, "Hero.hide()")
    Window.onTap(ui.raise, "Hero.raise()")
end

function Hero.open(index)
    card = index
    Hero.show()
end

-- The lists offer only the cards that the tables have.
function Hero.onShow()
    local shown = Window.card(value("templateid"))
    ui.name:SetText(shown.name)
    ui.story:SetText(shown.story)
    Window.animate(ui.figure, shown, "idle")
    refresh()
end

function Hero.raise() Global:ReqCardLevelUp(card, 1) end

-- The server only says yes or no; the script applies the change.
function Hero.on.GED_CARD_LEVELUP_RESULT(result)
    if result ~= "0" then return Prompt.say("TooPoor") end
    local merit, gold, points = nextLevel()
    Global:OnCardLevelUp(card, merit, gold, value("level") + 1, points)
    Global:PushEvent("GED_USER_DATA_CHANGED_USER_INFO")
    Global:PlayEffectWithKey("cheer")
    ui.cheer:ResetSystem()
    refresh()
    if Heroes.isShown() then Heroes.refreshRow(card) end
end
