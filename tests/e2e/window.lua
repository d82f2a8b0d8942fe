-- screen: window
dofile("support/check.lua")

local function click(x, y)
    local command = "xdotool search --sync --onlyvisible --name '^Tavimor$' mousemove --window %%1 %d %d click 1"
    expect(os.execute(command:format(x, y)), 0)
end

Global:UIShow(Panel.window)
Host.frames(2)
Panel.take()

-- The first click only dismisses the message box.
Global:ShowMessageBox("text", "title", true)
click(200, 150)
click(200, 150)
await("GED_EXIT_CLIENT")
Host.frames(5)
expect(Panel.take(), "button")
