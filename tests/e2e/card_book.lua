dofile("support/login.lua")

chooseServer()
lookUpAccount()
register("Ann")
enterGame()

-- The server's constants carry which heroes the player has ever had, and they come after the card list, ending in
-- this event.
local function sawConstants()
    for _, event in ipairs(Host.events()) do
        if event[1] == "GED_BUY_SUCCEDED" then return true end
    end
end
if not sawConstants() then await("GED_BUY_SUCCEDED") end

-- The new player has one card of each of the heroes 1 to 9.
local obtained = {}
for templateId = 0, 10 do obtained[#obtained + 1] = Global:GetCardObtainStatus(templateId) end
expect(table.concat(obtained, " "), "0 1 1 1 1 1 1 1 1 1 0")
expect(Host.boxes(), "")
