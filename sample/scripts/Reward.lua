-- What a battle has yielded.
local Window = require "window"
local ui = Window.define("Reward").ui

function Reward.init()
    Window.lift(Reward.layout, 0.5)
    Window.onTap(ui.leave, "GameState:StateChangeToRun()")
end

function Reward.onShow()
    local gold, experience, credit = Combat:GetRewardBaseData()
    ui.gold:SetText("+" .. gold)
    ui.experience:SetText("+" .. experience)
    ui.credit:SetText("+" .. credit)
    ui.outcome:SetText(Combat:IsEnemyDestroyed() and "Victory!" or "Defeat")
    if not Combat:IsEnemyDestroyed() then return end
    ui.cheer:ResetSystem()
    Global:PlayEffectWithKey("cheer")
end

Reward.on.GED_COMABT_REWARD = Reward.show
