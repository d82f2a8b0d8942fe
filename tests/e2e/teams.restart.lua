dofile("support/login.lua")

local function all(...) return table.concat({...}, " ") end

chooseServer()
lookUpAccount()
enterGame()

expect(all(Global:GetCardIndexById(5, 1), Global:GetCardIndexById(6, 1)), "4 -1")
expect(all(Global:GetTeamBaseInfo(0)), "4 1 -1 -1 -1")
expect(all(Global:GetLineupDataItem(3)), "17 2 1")
expect(all(Global:GetLineupDataItem(4)), "4294967295 -1 -1") -- as read when there was no file yet
expect(all(Global:CardIsLock(5, 1), Global:CardIsLock(4, 1)), "1 0")

Host.javaCalls()
Global:EixtClient()
expect(Host.javaCalls(), "finishGame")
