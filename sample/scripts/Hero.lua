-- One card, and its level-up.
local Window = require "window"
local ui = Window.define("Hero").ui

-- The card shown, and the one whose level-up this window has asked for until the server answers.
local card, raising

local function value(index, key) return Global:GetHeroBaseInfo(index, key) end

-- The merit and the gold that a card's next level costs, and the attribute points that it brings.
local function nextLevel(index) return Global:GetHeroUpgradeSpecialLevel(index, value(index, "level") + 1) end

local function refresh()
    for _, key in ipairs {"level", "total_hp", "total_attack", "total_defend"} do ui[key]:SetText(value(card, key)) end
    local canRise = value(card, "level") < value(card, "max_level")
    ui.raise:SetEnable(canRise)
    ui.cost:SetText(canRise and ("Costs %d merit and %d gold"):format(nextLevel(card)) or "Fully trained")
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
    local shown = Window.card(value(card, "templateid"))
    ui.name:SetText(shown.name)
    ui.story:SetText(shown.story)
    Window.animate(ui.figure, shown, "idle")
    refresh()
end

function Hero.raise()
    raising = card
    Global:ReqCardLevelUp(card, 1)
end

-- The server only says yes or no; the script applies the change.
local function levelUp(index, result)
    if result ~= "0" then return Prompt.say("TooPoor") end
    local merit, gold, points = nextLevel(index)
    Global:OnCardLevelUp(index, merit, gold, value(index, "level") + 1, points)
    Global:PushEvent("GED_USER_DATA_CHANGED_USER_INFO")
    Global:PlayEffectWithKey("cheer")
    ui.cheer:ResetSystem()
    refresh()
    if Heroes.isShown() then Heroes.refreshRow(index) end
end

-- An answer that this window did not ask for has no card to apply to, and is left alone.
function Hero.on.GED_CARD_LEVELUP_RESULT(result)
    local asked = raising
    raising = nil
    Window.given(levelUp, asked, result)
end
