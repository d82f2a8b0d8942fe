-- Plays the wishing well of docs/guide.md by touches, once all its steps are done: the home page's button leads to
-- the well, and a wish costs 100 gold.
local function waitUntil(condition, seconds)
    for _ = 1, (seconds or 40) * 100 do
        for _, box in ipairs(Host.boxes()) do error(box[1] .. ": " .. box[2], 2) end
        if condition() then return true end
        Host.await("", 0.01)
    end
    return false
end

-- The game takes no touches while it talks to the server, so the finger comes down again until the screen answers.
local function tapUntil(widget, condition)
    for _ = 1, 40 do
        Host.tap(Global:GetUINodeScreenRect(widget))
        if waitUntil(condition, 1) then return end
    end
    error("tapped in vain on " .. widget:GetName(), 2)
end

local function says(window, widget, text)
    return function() return window.isShown() and widget:GetText() == text end
end

assert(waitUntil(function() return Login.isShown() and Login.ui.naming:isVisible() end), "no login")
Host.tap(Global:GetUINodeScreenRect(Login.ui.name))
Host.type("Wisher")
tapUntil(Login.ui.start, says(Frame, Frame.ui.player, "Wisher   Lv 1"))
local wishes = math.floor(Global:GetGoldsAndDiamonds() / 100)
tapUntil(Home.ui.adventure, says(Well, Well.ui.label, wishes .. " wishes left"))
tapUntil(Well.ui.wish, says(Well, Well.ui.label, wishes - 1 .. " wishes left"))
print("The well has granted a wish.")
