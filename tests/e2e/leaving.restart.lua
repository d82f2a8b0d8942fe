dofile("support/login.lua")

Global:GetUserData()
expect(Global:IsEffectEnable(), false)
chooseServer()
lookUpAccount()
enterGame()
expect((Global:GetUserBaseInfo()), "Ann")
expect(Host.boxes(), "")
