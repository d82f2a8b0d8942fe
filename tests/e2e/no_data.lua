-- data: none
dofile("support/check.lua")

-- The logo is missed first, then every table, and the game goes on.
local boxes = Host.boxes()
expect({boxes[1]}, "Notification(Get data from file(logo.jpg) failed!)")
assert(describe(boxes):find("Error(Open Table cards Error!!!)", 1, true))
expect(Host.events(), "GED_APPLICATION_INITED")
GameState:StateChangeToLogin()
Host.frames(10)
expect(Host.events(), "GED_GAME_STATE_LOGIN(Enter)")
