-- data: none
dofile("support/check.lua")

-- Every table is reported missing, and the game goes on.
assert(describe(Host.boxes()):find("Error(Open Table cards Error!!!)", 1, true))
expect(Host.events(), "GED_APPLICATION_INITED")
GameState:StateChangeToLogin()
Host.frames(10)
expect(Host.events(), "GED_GAME_STATE_LOGIN(Enter)")
