-- data: sample
-- Taps, drags and types all over the sample. Whatever screen that leads to, no script may fail.
local width, height = 640, 960
local TAB_BAR = 90
math.randomseed(tonumber(os.getenv("TAVIMOR_SEED")) or 1)

local function somewhere()
    -- The tabs, at the bottom, get more than their share, so that every screen is visited.
    local top = math.random(12) == 1 and height - TAB_BAR or -20
    return math.random(-20, width + 20), math.random(top, height + 20)
end

local function tap() Host.tap(somewhere()) end

-- Frames pass under the finger, so that windows and list rows come and go in the middle of a touch.
local function drag()
    Host.touch("down", somewhere())
    for _ = 1, math.random(0, 3) do
        Host.touch("move", somewhere())
        Host.frames(math.random(0, 1))
    end
    Host.touch("up", somewhere())
end

local function write() Host.type(("k"):rep(math.random(0, 12))) end

local function wait() Host.await("", 0.01) end

local function pickFight()
    if Dungeon and Dungeon.isShown() then Host.tap(Global:GetUINodeScreenRect(Dungeon.ui.node0)) end
end

local moves = {tap, tap, tap, tap, tap, tap, tap, drag, drag, write, wait, pickFight}
local played, fought = 0, false
while played < 2000 or not fought do
    played = played + 1
    assert(played < 20000, "the touches never got as far as a battle")
    moves[math.random(#moves)]()
    for _, box in ipairs(Host.boxes()) do error(box[1] .. ": " .. box[2]) end
    fought = fought or Battle and Battle.isShown()
end
