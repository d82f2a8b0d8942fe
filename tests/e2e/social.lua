dofile("support/login.lua")

chooseServer()
lookUpAccount()
register("Ann")
enterGame()
openMailBox()
expect(Global:GetUnreadMailCount(), 2)
Global:SaveReadMail(0)

-- Friends that the social network reports go to the server, and the friend list is fetched again.
Host.events()
Host.java("facebookLoginFriendsIdCallback", "12,7")
await("GED_USER_DATA_CHANGED_FRIEND")
expect(Host.boxes(), "")
