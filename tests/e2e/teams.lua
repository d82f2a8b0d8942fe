dofile("support/login.lua")

chooseServer()
lookUpAccount()
register("Ann")
enterGame()

Global:ReqChangeTeamCard("0|0|0|4|-1|1|-1|-1")
await("GED_USER_DATA_CHANGED_TEAM_INFO")
Global:MoveBagCardToBank(5)
Global:ReqMoveBankCardInfo()
await("GED_STORAGE_MOVECARD")

-- These stay on the device.
Global:SetLineupDataItem(3, 17, 2, 1)
Global:WriteLineupDataToFile()
Global:SetCardLock(5, 1, 1)
Global:WriteLockCardIdToFile()

expect(Host.boxes(), "")
