dofile("support/login.lua")

Global:GetUserData()
chooseServer()
lookUpAccount()
enterGame()
openMailBox()
expect((Global:GetSysMailInfo(0)), "Welcome to Tavimor!")
expect(Global:GetUnreadMailCount(), 1)
