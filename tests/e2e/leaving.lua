-- The player leaves with a game request and a web request under way. The next launch finds what was saved.
dofile("support/login.lua")

chooseServer()
lookUpAccount()
register("Ann")
enterGame()
Global:SetEffectEnable(false)

for _ = 1, 20 do Global_platform:RequestExchangeRateList() end
Host.frames(1)
Global:RequestGetFriendMail()
