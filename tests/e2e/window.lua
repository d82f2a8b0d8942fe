-- screen: window
dofile("support/check.lua")
dofile("support/screen.lua")

local function click(x, y)
    local command = "xdotool search --sync --onlyvisible --name '^Tavimor$' mousemove --window %%1 %d %d click 1"
    expect(os.execute(command:format(x, y)), 0)
end

Global:UIShow(Panel.window)
Panel.window:GetUINodeByName("view"):SetViewCut(true)
local turned = Panel.window:GetUINodeByName("turned")
turned:setAnchorPoint(0, 0)
turned:setPosition(-50, 100)
turned:setRotation(90)
turned:setOpacity(128)
Host.frames(2)
Panel.take()

-- The wide sprite ends at the view's edge; its child hangs down from its corner, at half the brightness.
local screen = grabScreen()
expect(screen.inkBox(180, 50, 390, 350), "200 100 100 50")
expect(screen.color(250, 120), "48 128 224")
expect(screen.inkBox(50, 50, 180, 350), "150 120 20 80")
expect(screen.color(160, 160), "24 64 112")
-- The character for "one" is a flat stroke, unlike the box of a missing glyph.
local width, height = screen.inkBox(400, 100, 500, 200):match("(%d+) (%d+)$")
assert(tonumber(width) > 40 and tonumber(height) < 15, width .. " by " .. height)

-- Two notches of the wheel towards the user bring the list's later rows up by 48 pixels each, as a drag would.
local view = Panel.window:GetUINodeByName("view")
for _ = 1, 6 do view:AddListItemWithUIFile("row.xml") end
view:SetListPosByIndex(1)
Host.frames(2)
local _, before = view:GetMenuPos()
local x, y = Global:GetUINodeScreenRect(view)
local wheel = "xdotool search --sync --onlyvisible --name '^Tavimor$' mousemove --window %%1 %d %d click --repeat 2 5"
expect(os.execute(wheel:format(x, y)), 0)
grabScreen()
Host.frames(40)
local _, after = view:GetMenuPos()
assert(math.abs(after - before - 2 * 48) < 4, ("from %g to %g"):format(before, after))

-- The first click only dismisses the message box.
Global:ShowMessageBox("text", "title", true)
click(200, 150)
click(200, 150)
await("GED_EXIT_CLIENT")
Host.frames(5)
expect(Panel.take(), "button")
