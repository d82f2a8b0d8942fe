-- Follows the README's login block in the scenario of tests/docs/first_game: the game started as its page says, its
-- window is on the screen, no box came, and the run prints how it logged in: "registered NAME" or "known NAME".
local names = {}
for index, event in ipairs(Host.events()) do names[index] = event[1] end
local start = table.concat(names, " ", 1, 2)
assert(start == "GED_APPLICATION_INITED GED_GAME_STATE_LOGIN", "the game started with " .. start)
assert(Global:IsUIShow(Global:GetUIInterface(os.getenv("FIRST_GAME_WINDOW"))), "the window is not on the screen")
for _, box in ipairs(Host.boxes()) do error(box[1] .. ": " .. box[2]) end

local registered = false
for _, name in ipairs(names) do registered = registered or name == "GED_REGISTER_SUCCEED" end
print((registered and "registered " or "known ") .. Global:GetUserBaseInfo())
