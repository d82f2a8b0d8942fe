dofile("support/check.lua")

-- The window's script heard of the start, and the logic script ran, in GBK.
expect(Host.events(), "GED_APPLICATION_INITED")
expect(Panel.take(), "GED_APPLICATION_INITED")
expect(Greeting, "\196\227\186\195")
expect(GameState:GetGameState(), -1)
expect(Global:GetUIRootLayer():getChildrenCount(), 0)  -- the logo is gone
expect(Global:GetVersionString(), "1.0.0")

-- Touches and text come through Java, also after the GL context has been replaced.
Global:UIShow(Panel.window)
Host.java("nativeInit", 640, 960)
Host.frames(2)
Host.tap(200, 150)
expect(Panel.take(), "show button")

Host.javaCalls()
Host.tap(200, 350)
Host.type("a😀b")
Host.backspace()
expect(Panel.window:GetUINodeByName("field"):GetText(true), "中文a😀")
expect(Host.javaCalls()[2][1], "setKeyboardOpen")

expect(Host.boxes(), "")
