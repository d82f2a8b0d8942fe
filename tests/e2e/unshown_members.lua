-- data: sample
-- A battle may hold members that the sample cannot show: at a position that its layout lacks, or of a card that its
-- tables lack. It plays the rest without a script error.
dofile("support/check.lua")

local function playToTheEnd()
    await("GED_COMABT_DATA_INITED")
    while Combat:GetCurrRound() < Combat:GetRoundTotalNum() do
        Host.frames(38)
        expect(Host.boxes(), "")
    end
    await("GED_COMABT_REWARD")
    expect(Host.boxes(), "")
end

local function positions()
    local found = {}
    for index = 0, Combat:GetMemberNum() - 1 do found[index + 1] = select(2, Combat:GetMemberInfo(index)) end
    return table.concat(found, " ")
end

await("GED_USER_ACCOUNT_STATE")
Login.ui.name:SetText("Robin")
Login.start()
await("GED_GAME_STATE_RUN")

-- The team has five, the line-up six places: the sixth card fights at the position that the layout has no fighter for.
Global:SetLineupDataItem(5, 6, 1, 0)
Frame.open("Dungeon")
Dungeon.enter(0)
playToTheEnd()
expect(positions(), "0 6 1 7 2 8 3 4 5")
expect(Reward.ui.outcome:GetText(), "Victory!")
expect(Battle.ui.health6:GetProgress(), 0)

-- A battle that a script builds has members of no known card; one is also at a position beyond both sides.
GameState:StateChangeToRun()
GameState:StateChangeToCombat()
Host.frames(1)
Combat:SetOffline_ClearCombatMember()
Combat:SetOffline_SetSceneInfo(0, true, 1, 1)
for _, position in ipairs {0, 6, 11} do Combat:SetOffline_PushCombatMember(0, position, 1, 0, 100, 0) end
Combat:SetOffline_AddCombatRound()
Combat:SetOffline_PushCombatActionData(0, 0, 6, 0, -60, 1)
Combat:SetOffline_PushCombatActionData(11, 0, 6, 0, -60, 0)
Combat:InitMemberRoundAttr()
Combat:SetCurrRound(0)
Combat:SetCurrAction(0)
Global:PushEvent("GED_COMABT_DATA_INITED")
playToTheEnd()
expect(positions(), "0 6 11")
expect(Battle.ui.fighter0:isVisible(), false)
