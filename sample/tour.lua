-- Plays the whole sample by touches, as a launcher scenario. Any message box fails it, and every Lua error makes one.
-- With TAVIMOR_SCREENSHOTS set to a folder, it leaves a picture of each screen there.
local Window = require "window"

local PATIENCE = 40 -- seconds

local function waitUntil(condition)
    local deadline = os.time() + PATIENCE
    while true do
        for _, box in ipairs(Host.boxes()) do error(box[1] .. ": " .. box[2], 2) end
        if condition() then return end
        if os.time() > deadline then error("waited in vain", 2) end
        Host.await("", 0.01) -- a frame in real time, for the server's sake
    end
end

local function screenshot(name)
    local folder = os.getenv("TAVIMOR_SCREENSHOTS")
    if folder then Host.screenshot(("%s/%s.png"):format(folder, name)) end
    print(name)
end

local presses = 0
function CountPress() presses = presses + 1 end
Global:SetScriptFunctionGlobalSelect("CountPress()")

-- The game ignores touches while it talks to the server, so the finger comes down until the button gives.
local function tap(button)
    local before, x, y = presses, Global:GetUINodeScreenRect(button)
    waitUntil(function()
        Host.tap(x, y)
        return presses > before
    end)
    Host.frames(1)
end

-- Drags from the middle of a widget, or from a share of its width further right.
local function drag(widget, byX, byY, share)
    local x, y, width = Global:GetUINodeScreenRect(widget)
    x = x + width * (share or 0)
    Host.touch("down", x, y)
    for step = 1, 5 do
        Host.touch("move", x + byX * step / 5, y + byY * step / 5)
        Host.frames(1)
    end
    Host.touch("up", x + byX, y + byY)
    Host.frames(60)
end

local function item(list, index) return Window.widgets(list:GetListItem(index)) end

local function toast(text) waitUntil(function() return Prompt.isShown() and Prompt.ui.text:GetText() == text end) end

-- The toast must leave these widgets free for the finger.
local function uncovered(...)
    local x, y, width, height = Global:GetUINodeScreenRect(Prompt.ui.toast)
    for _, widget in ipairs {...} do
        local otherX, otherY, otherWidth, otherHeight = Global:GetUINodeScreenRect(widget)
        local apart = math.abs(x - otherX) * 2 >= width + otherWidth or math.abs(y - otherY) * 2 >= height + otherHeight
        if not apart then error("the toast covers " .. widget:GetName(), 2) end
    end
end

local function shows(widget, text)
    return function() return widget:GetText() == text end
end

local function logIn()
    waitUntil(function() return Login.isShown() and Login.ui.naming:isVisible() end)
    tap(Login.ui.start)
    toast("Please type a name first.")
    uncovered(item(Login.ui.servers, 0).choose, Login.ui.name, Login.ui.start)
    Host.frames(90)
    Host.tap(Global:GetUINodeScreenRect(Login.ui.name))
    Host.type("Robin")
    screenshot("login")
    tap(Login.ui.start)
    waitUntil(Home.isShown)
    waitUntil(shows(Frame.ui.player, "Robin   Lv 1"))
end

local function lookAround()
    waitUntil(function() return Frame.ui.marquee:GetNoteNum() > 0 end)
    Host.frames(130)
    screenshot("home")
    local fifth = item(Home.carousel, 4)
    waitUntil(function()
        drag(Home.ui.hint, -100, 0)
        return Global:GetUINodeScreenRect(fifth.open) < 640
    end)
    tap(fifth.open)
    waitUntil(shows(Hero.ui.name, "Elowen"))
    tap(Hero.ui.close)
end

local function raiseHero()
    tap(Frame.ui.Heroes)
    screenshot("heroes")
    drag(Heroes.ui.list, 0, -290)
    drag(Heroes.ui.list, 0, -290)
    local last = item(Heroes.ui.list, 8)
    tap(last.open)
    local health = tonumber(Hero.ui.total_hp:GetText())
    tap(Hero.ui.raise)
    waitUntil(shows(last.level, "Lv 2"))
    waitUntil(shows(Frame.ui.gold, "19900"))
    assert(tonumber(Hero.ui.total_hp:GetText()) > health)
    Host.frames(32)
    screenshot("hero")
    tap(Hero.ui.close)
end

local function fight()
    tap(Frame.ui.Dungeon)
    tap(Dungeon.ui.node1)
    toast("Clear Goblin camp first.")
    uncovered(Dungeon.ui.node0, Dungeon.ui.node1, Dungeon.ui.node2, Dungeon.ui.node3)
    Host.frames(10)
    screenshot("locked")
    Host.frames(80)
    tap(Dungeon.ui.node0)
    waitUntil(Battle.isShown)
    while Combat:GetCurrAction() < 5 do Host.frames(1) end
    Host.frames(16)
    screenshot("battle")
    waitUntil(function()
        if Combat:GetCurrRound() < Combat:GetRoundTotalNum() then Host.frames(38) end
        return Reward.isShown()
    end)
    assert(Reward.ui.outcome:GetText() == "Victory!" and Battle.ui.health8:GetProgress() == 0)
    Host.frames(30)
    screenshot("reward")
    tap(Reward.ui.leave)
    waitUntil(shows(Frame.ui.gold, "20200"))
    waitUntil(function() return Frame.ui.countdown:GetText():find("Next stamina in %d:%d%d") end)
    assert(Dungeon.ui.cleared0:isVisible() and Frame.ui.stamina:GetText() == "54 / 60")
    screenshot("dungeon")

    tap(Dungeon.ui.node1)
    waitUntil(Battle.isShown)
    tap(Battle.ui.skip)
    waitUntil(Reward.isShown)
    tap(Reward.ui.leave)
    waitUntil(shows(Frame.ui.gold, "20800"))
end

local function goShopping()
    local list = Shop.ui.list
    tap(Frame.ui.Shop)
    waitUntil(function() return list:GetListItemTotalNum() > 2 end)
    tap(item(list, 0).take)
    waitUntil(function() return item(list, 0).detail:GetText() == "20 diamonds. You have 1." end)
    waitUntil(shows(Frame.ui.diamonds, "480"))
    Host.frames(90)
    screenshot("shop")
    tap(item(list, 2).take)
    waitUntil(shows(Frame.ui.diamonds, "540"))
    toast("Your diamonds have arrived.")
    uncovered(item(list, 0).take, item(list, 1).take, item(list, 2).take)
    Host.frames(10)
    screenshot("paid")
    Host.frames(80)
end

local function readMail()
    tap(Frame.ui.Mail)
    tap(item(Mail.ui.list, 0).take)
    toast("The gift is yours.")
    uncovered(item(Mail.ui.list, 0).take, item(Mail.ui.list, 1).take)
    waitUntil(shows(Frame.ui.gold, "21800"))
    assert(not item(Mail.ui.list, 0).take:IsEnable())
    screenshot("mail")
    Host.frames(90)
end

local function changeSettings()
    tap(Frame.ui.Settings)
    tap(Settings.ui.music)
    drag(Settings.ui.speed, 140, 0, -0.5)
    assert(not Global:IsBackgroundMusicEnable() and Settings.ui.speedLabel:GetText() == "Battle speed 2.0")
    screenshot("settings")
end

local function comeBack()
    tap(Settings.ui.leave)
    waitUntil(function() return Login.isShown() and Login.ui.servers:GetListItemTotalNum() > 0 end)
    tap(Login.ui.start)
    waitUntil(Home.isShown)
    assert(select(2, Global:GetCardInfo(8)) == 2 and Frame.ui.diamonds:GetText() == "540")
end

local function loseServer()
    tap(Frame.ui.Dungeon)
    Global:SetLoginInfo("127.0.0.1", "1", "") -- nobody listens there
    tap(Dungeon.ui.node0)
    waitUntil(Waiting.isShown)
    screenshot("waiting")
    Host.frames(15 * 38)
    assert(Prompt.isShown() and Prompt.ui.text:GetText() == "The server does not answer." and not Waiting.isShown())
    tap(Frame.ui.Home)
    waitUntil(Home.isShown)
end

logIn()
lookAround()
raiseHero()
fight()
goShopping()
readMail()
changeSettings()
comeBack()
loseServer()
