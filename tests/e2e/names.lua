dofile("support/check.lua")

-- Each file is found by the name that a table or a script gives it: the window's layout, a module whose name ends in
-- a backslash in GBK, and a list item's layout.
expect(Names.module.text, "\213\92")
Global:UIShow(Names.window)
Names.AddRow()
Host.frames(2)
expect(Names.window:GetUINodeByName("rows"):GetListItemTotalNum(), 1)
expect(Host.boxes(), "")
