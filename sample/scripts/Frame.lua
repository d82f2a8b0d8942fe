-- What surrounds every page: the player's values, the bulletin and the tabs.
local Window = require "window"
local ui = Window.define("Frame").ui

-- These windows are one group in tables/ui.tsv, so showing one closes the others.
local PAGES = {"Home", "Heroes", "Dungeon", "Shop", "Mail", "Settings"}

local nextNote = 0

local function refresh()
    local name, level = Global:GetUserBaseInfo()
    local gold, diamonds = Global:GetGoldsAndDiamonds()
    local stamina, most = Global:GetUserStaminaInfo()
    ui.player:SetText(("%s   Lv %d"):format(name, level))
    ui.gold:SetText(gold)
    ui.diamonds:SetText(diamonds)
    ui.stamina:SetText(stamina .. " / " .. most)
    ui.countdown:setVisible(stamina < most)
end

function Frame.init()
    Window.lift(ui.top, 1)
    ui.marquee:SetEvent("OnLeft", "Frame.floatNote()")
    for _, page in ipairs(PAGES) do Window.onTap(ui[page], "Frame.open(%q)", page) end
end

function Frame.onShow()
    refresh()
    Global:UpdateCurrentStamina(0)
    Global:RequestBulletin()
    Frame.open(Frame.page)
end

function Frame.open(page)
    Frame.page = page
    ui.current:setPosition(ui[page]:getPosition())
    _G[page].show()
end

function Frame.floatNote()
    if not ui.marquee:IsAbleToAddNewNote() then return end
    local _, text = Global:GetBulletinNoteAtIndex(nextNote)
    nextNote = nextNote + 1
    if text then ui.marquee:AddNewNote(text) end
end

function Frame.on.GED_GAME_STATE_RUN() Frame.show() end

function Frame.on.GED_BULLETIN_REFRESHED()
    nextNote = 0
    Frame.floatNote()
end

function Frame.on.GED_USER_DATA_CHANGED_STAMINA(seconds)
    ui.countdown:SetText(("Next stamina in %d:%02d"):format(seconds / 60, seconds % 60))
    refresh()
end

Frame.on.GED_USER_DATA_CHANGED_USER_INFO = refresh
