dofile("support/login.lua")

expect(Global:GetEverLoginedServerID(), 1)
Global:GetUserData()
expect(Global:IsEffectEnable(), false)
Global:LoadAccountData()
expect(Global:IsAccountValid(), true)

chooseServer()
expect(lookUpAccount(), "GetAccount_Success")
enterGame()
expect((Global:GetUserBaseInfo()), "Ann")
expect(Host.boxes(), "")
