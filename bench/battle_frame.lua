-- The frame thread's CPU time for a frame of the sample's battle, stepped and drawn, as a share of 1/38 s. That takes
-- in the sample's Lua, the Java calls and the GL calls.
local function threadSeconds()
    local file = assert(io.open("/proc/thread-self/schedstat"))
    local nanoseconds = file:read("*n")
    file:close()
    return nanoseconds / 1e9
end

local function await(event) assert(Host.await(event, 30), event) end

await("GED_USER_ACCOUNT_STATE")
Login.ui.name:SetText("Bench")
Login.start()
await("GED_LOGIN_SCCEED")
Host.frames(2)
Frame.open("Dungeon")
Dungeon.enter(0)
await("GED_COMABT_DATA_INITED")

-- The first strikes load their images and sounds.
for _ = 1, 76 do Host.frames(1) end

local frames, start = 0, threadSeconds()
while Combat:GetCurrRound() < Combat:GetRoundTotalNum() do
    Host.frames(1)
    frames = frames + 1
end
assert(#Host.boxes() == 0)
print(("battle_frame_cpu\t%.3g\t0.05"):format((threadSeconds() - start) / frames * 38))
