-- data: sample
-- A server may send an answer that nobody asked for. A window leaves alone an answer to a request that it did not
-- send, and still takes the answer to its own.
dofile("support/check.lua")

local function level(card) return (Global:GetHeroBaseInfo(card, "level")) end

await("GED_USER_ACCOUNT_STATE")
Login.ui.name:SetText("Robin")
Login.start()
await("GED_GAME_STATE_RUN")
local card = Global:GetCardCount() - 1
local before = level(card)

-- Before any card has been open, and then once the card's own level-up has been answered.
local function answerUnasked()
    for _, result in ipairs {"0", "1"} do
        Global:PushEvent("GED_CARD_LEVELUP_RESULT", result)
        Host.frames(2)
        expect(Host.boxes(), "")
    end
end
answerUnasked()
expect(level(card), before)

Hero.open(card)
Hero.raise()
expect(await("GED_CARD_LEVELUP_RESULT"), "0")
Host.frames(2)
expect(level(card), before + 1)
expect(Hero.ui.level:GetText(), tostring(before + 1))
answerUnasked()
expect(level(card), before + 1)
expect(Host.boxes(), "")
