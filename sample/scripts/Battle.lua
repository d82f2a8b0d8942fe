-- Replays the server's battle, one action for each tick of the library's combat timer.
local Window = require "window"
local ui = Window.define("Battle").ui

-- The battle positions that the layout has a fighter for.
local POSITIONS, FIRST_ENEMY = {0, 1, 2, 3, 4, 6, 7, 8}, 6
local LEFT_PART = 1
local GREEN, RED = {63, 193, 176}, {239, 106, 91}

local fighters, number, finished

local function seconds(atNormalSpeed) return atNormalSpeed / Settings.speed end

local function addFighter(position, template, health)
    local fighter = {template = template, health = health, facing = position < FIRST_ENEMY and 1 or -1}
    fighter.node, fighter.figure = ui["fighter" .. position], ui["figure" .. position]
    fighter.bar = ui["health" .. position]
    fighter.node:setPosition(fighter.node:GetOriginPos())
    fighter.node:setVisible(true)
    fighter.node:setScale(1)
    fighter.figure:setScaleX(fighter.facing)
    fighter.bar:SetColor(unpack(position < FIRST_ENEMY and GREEN or RED))
    fighter.bar:SetProgressType(LEFT_PART)
    fighter.bar:SetProgress(1)
    Window.animate(fighter.figure, template, "idle")
    fighters[position] = fighter
end

local function attack(round, action)
    local position = Combat:GetActionData(round, action)
    local target = Combat:GetCombatHitTarget(round, action, 0)
    local attacker = fighters[position]
    local fromX, fromY = attacker.node:GetOriginPos()
    local toX, toY = fighters[target].node:GetOriginPos()
    local x, y = toX - 110 * attacker.facing - fromX, toY - fromY
    Window.animate(attacker.figure, attacker.template, "attack")
    attacker.node:runAction(Sequence:create(
        Ease:sineOut(MoveBy:create(seconds(0.2), x, y)),
        Delay:create(seconds(0.25)),
        MoveBy:create(seconds(0.2), -x, -y),
        CCExecuteScriptFunction:create(("Battle.rest(%d)"):format(position))))
    Combat:AddCombatDelayHitEvent(round, action, target, seconds(0.3))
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
    Window.lift(ui.top, 1)
    Window.onTap(ui.skip, "Battle.finish()")
    number = Combat:GetCombatFont(ui.field, "digits.fnt", "")
    number:setZOrder(1)
end

function Battle.onShow()
    fighters, finished = {}, false
    for _, position in ipairs(POSITIONS) do ui["fighter" .. position]:setVisible(false) end
    for index = 0, Combat:GetMemberNum() - 1 do
        local _, position, template, _, health = Combat:GetMemberInfo(index)
        addFighter(position, template, health)
    end
    number:setString("")
    ui.place:SetText(Dungeon.place)
    ui.round:SetText("Round 1")
    Combat:SetCombatScheduling(seconds(0.8))
end

function Battle.rest(position) Window.animate(fighters[position].figure, fighters[position].template, "idle") end

function Battle.finish()
    finished = true
    Combat:RequestCombatReward(false)
end

function Battle.on.GED_COMABT_DATA_INITED() Battle.show() end

function Battle.on.GED_COMABT_SCHEDULING()
    local round, action = Combat:GetCurrRound(), Combat:GetCurrAction()
    if finished then return end
    if round == Combat:GetRoundTotalNum() then return Battle.finish() end
    ui.round:SetText("Round " .. round + 1)
    attack(round, action)
    local last = action + 1 == Combat:GetActionTotalNum(round)
    Combat:SetCurrRound(last and round + 1 or round)
    Combat:SetCurrAction(last and 0 or action + 1)
    Combat:SetCombatScheduling(seconds(0.8))
end

function Battle.on.GED_COMBAT_DELAY_HIT(round, action, position)
    local target = fighters[tonumber(position)]
    local _, change, alive = Combat:GetCombatHitDataByTarget(round, action, position)
    local x, y = target.node:GetOriginPos()
    showDamage(x, y, change)
    target.bar:SetProgress(math.max(Combat:GetMemberHP(position, round, action), 0) / target.health)
    target.node:runAction(Blink:create(seconds(0.2), 2))
    if alive == 0 then target.node:runAction(ScaleTo:create(seconds(0.4), 0)) end
end
