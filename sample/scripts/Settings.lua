-- The library stores the two sound switches; the battle speed lasts until the game is closed.
local Window = require "window"
local ui = Window.define("Settings").ui

Settings.speed = 1

function Settings.init()
    Window.lift(Settings.layout, 1)
    Window.onTap(ui.music, "Global:SetBackgroundMusicEnable(not Global:IsBackgroundMusicEnable()) Settings.onShow()")
    Window.onTap(ui.effects, "Global:SetEffectEnable(not Global:IsEffectEnable()) Settings.onShow()")
    Window.onTap(ui.leave, "GameState:StateChangeToLogin()")
    ui.speed:SetEvent("OnProgress", "Settings.onSlide()")
end

function Settings.onShow()
    ui.music:SetNormalImage(Global:IsBackgroundMusicEnable() and "switch_on.png" or "switch_off.png")
    ui.effects:SetNormalImage(Global:IsEffectEnable() and "switch_on.png" or "switch_off.png")
    ui.speedLabel:SetText(("Battle speed %.1f"):format(Settings.speed))
end

function Settings.onSlide()
    Settings.speed = 1 + 2 * ui.speed:GetProgress()
    Settings.onShow()
end
