-- Replays the server's battle, one action for each tick of the library's combat timer.
local Window = require "window"
local ui = Window.define("Battle").ui

-- The battle positions that the layout has a fighter for. A member elsewhere, or of a card that the tables lack, is not
-- shown, and nor are the moves that it makes or takes; the battle goes on without them.
local POSITIONS, FIRST_ENEMY = {0, 1, 2, 3, 4, 6, 7, 8}, 6
local LEFT_PART = 1
local GREEN, RED = {63, 193, 176}, {239, 106, 91}

-- The layout's widgets of each position; those that show a member in this battle are its fighters, by position.
local places, fighters, number, finished = {}

local function seconds(atNormalSpeed) return atNormalSpeed / Settings.speed end

local function addFighter(fighter, card, health)
    fighter.card, fighter.health = card, health
    fighter.node:setPosition(fighter.node:GetOriginPos())
    fighter.node:setVisible(true)
    fighter.node:setScale(1)
    fighter.figure:setScaleX(fighter.facing)
    fighter.bar:SetColor(unpack(fighter.facing == 1 and GREEN or RED))
    fighter.bar:SetProgressType(LEFT_PART)
    fighter.bar:SetProgress(1)
    Window.animate(fighter.figure, card, "idle")
    fighters[fighter.position] = fighter
end

local function lunge(attacker, target)
    local fromX, fromY = attacker.node:GetOriginPos()
    local toX, toY = target.node:GetOriginPos()
    local x, y = toX - 110 * attacker.facing - fromX, toY - fromY
    Window.animate(attacker.figure, attacker.card, "attack")
    attacker.node:runAction(Sequence:create(
        Ease:sineOut(MoveBy:create(seconds(0.2), x, y)),
        Delay:create(seconds(0.25)),
        MoveBy:create(seconds(0.2), -x, -y),
        CCExecuteScriptFunction:create(("Battle.rest(%d)"):format(attacker.position))))
end

local function attack(round, action)
    local position = Combat:GetActionData(round, action)
    local target = Combat:GetCombatHitTarget(round, action, 0)
    Window.given(lunge, fighters[position], fighters[target])
    Window.given(Combat.AddCombatDelayHitEvent, Combat, round, action, target, seconds(0.3))
end

local function showDamage(x, y, change)
    number:setString(change)
    number:setPosition(x, y + 130)
    number:setOpacity(255)
    number:stopAllActions()
    number:runAction(Sequence:create(MoveBy:create(seconds(0.35), 0, 50), FadeOut:create(seconds(0.2))))
    ui.sparks:setPosition(x, y + 60)
    ui.sparks:ResetSystem()
    Global:PlayEffectWithKey("hit")
end

function Battle.init()
    for _, position in ipairs(POSITIONS) do
        places[position] = {position = position, facing = position < FIRST_ENEMY and 1 or -1,
                            node = ui["fighter" .. position], figure = ui["figure" .. position],
                            bar = ui["health" .. position]}
    end
    Window.lift(ui.top, 1)
    Window.onTap(ui.skip, "Battle.finish()")
    number = Combat:GetCombatFont(ui.field, "digits.fnt", "")
    number:setZOrder(1)
end

function Battle.onShow()
    fighters, finished = {}, false
    for _, place in pairs(places) do place.node:setVisible(false) end
    for index = 0, Combat:GetMemberNum() - 1 do
        local _, position, template, _, health = Combat:GetMemberInfo(index)
        Window.given(addFighter, places[position], Window.card(template), health)
    end
    number:setString("")
    ui.place:SetText(Dungeon.place)
    ui.round:SetText("Round 1")
    Combat:SetCombatScheduling(seconds(0.8))
end

local function rest(fighter) Window.animate(fighter.figure, fighter.card, "idle") end

function Battle.rest(position) Window.given(rest, fighters[position]) end

function Battle.finish()
    finished = true
    Combat:RequestCombatReward(false)
end

function Battle.on.GED_COMABT_DATA_INITED() Battle.show() end

function Battle.on.GED_COMABT_SCHEDULING()
    local round, action = Combat:GetCurrRound(), Combat:GetCurrAction()
    if finished then return end
    if round >= Combat:GetRoundTotalNum() then return Battle.finish() end
    ui.round:SetText("Round " .. round + 1)
    attack(round, action)
    local last = action + 1 >= Combat:GetActionTotalNum(round)
    Combat:SetCurrRound(last and round + 1 or round)
    Combat:SetCurrAction(last and 0 or action + 1)
    Combat:SetCombatScheduling(seconds(0.8))
end

local function takeHit(target, change, alive, health)
    local x, y = target.node:GetOriginPos()
    showDamage(x, y, change)
    target.bar:SetProgress(math.max(health, 0) / target.health)
    target.node:runAction(Blink:create(seconds(0.2), 2))
    if alive == 0 then target.node:runAction(ScaleTo:create(seconds(0.4), 0)) end
end

function Battle.on.GED_COMBAT_DELAY_HIT(round, action, position)
    local _, change, alive = Combat:GetCombatHitDataByTarget(round, action, position)
    Window.given(takeHit, fighters[tonumber(position)], change, alive, (Combat:GetMemberHP(position, round, action)))
end
