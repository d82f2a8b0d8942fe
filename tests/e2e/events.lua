dofile("support/check.lua")
Host.events()
Panel.take()

-- Events wait for the frame, keep their order, and equal ones count once.
Global:PushEvent("GED_SHOW_PROMPT", "a")
Global:PushEvent("GED_EXIT_CLIENT")
Global:PushEvent("GED_SHOW_PROMPT", "a")
Global:PushEvent("GED_SHOW_PROMPT", "b")
expect(Panel.take(), "")
Host.frames(1)
expect(Host.events(), "GED_SHOW_PROMPT(a) GED_EXIT_CLIENT GED_SHOW_PROMPT(b)")
expect(Panel.take(), "GED_SHOW_PROMPT(a) GED_SHOW_PROMPT(b)")

-- A group holds one delayed event. A second is 38 frames, and none pass in the background.
Global:AddDelayGroupCommand("hint", 0.1, "GED_SHOW_PROMPT", "replaced")
Global:AddDelayGroupCommand("hint", 0.99, "GED_SHOW_PROMPT", "late")
Global:AddDelayGroupCommand("other", 0.5, "GED_SHOW_PROMPT", "cleared")
Global:ClearDelayGroupCommand("other")
Host.frames(37)
Host.background()
Host.frames(100)
Host.foreground()
Host.frames(1)  -- the frame of the return takes no time
expect(Host.events(), "")
Host.frames(1)
expect(Host.events(), "GED_SHOW_PROMPT(late)")

-- A switch of state hides every window; one to the current state does nothing.
GameState:StateChangeToRun()
Global:UIShow(Panel.window)
Host.frames(1)
GameState:StateChangeToLogin()
GameState:StateChangeToLogin()
Host.frames(1)
expect(Host.events(), "GED_GAME_STATE_RUN(Enter) GED_GAME_STATE_LOGIN(Enter)")
expect(Global:IsUIShow(Panel.window), false)

expect(select(2, pcall(Global.PushEvent, Global)), "ToLua Error 'CGlobalScriptFuntion::PushEvent' Param 2 is not String.")
Global:PushEvent("GED_NOTHING")
expect(Host.boxes(), "Event Error(Event 'GED_NOTHING' Not Found!)")
