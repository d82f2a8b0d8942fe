-- The operators' mails and their attachments.
local Window = require "window"
local ui = Window.define("Mail").ui

-- The kinds of gift that the sample can show. A mail with another is left out.
local GIFTS = {[51] = {what = "diamonds", icon = "icon_diamond.png"}, [58] = {what = "gold", icon = "icon_gold.png"}}

function Mail.init() Window.fitList(ui) end

local function addMail(index, gift, text, pending, count)
    local row = Window.addRow(ui.list, "OfferRow.xml")
    row.icon:SetTextrueName(gift.icon)
    row.name:SetText(text)
    row.detail:SetText(("With %d %s"):format(count, gift.what))
    row.take:SetEnable(pending == 1)
    row.takeLabel:SetText(pending == 1 and "Collect" or "Taken")
    Window.onTap(row.take, "Global:ReceiveMailGiftWidthIndex(%d)", index)
end

function Mail.onShow()
    ui.list:RemoveAllItem()
    for position = 0, Global:GetMailListCount() - 1 do
        local index = Global:GetMailIndexByOrder(position)
        local text, pending, kind, _, count = Global:GetSysMailInfo(index)
        Window.given(addMail, index, GIFTS[kind], text, pending, count)
    end
end

function Mail.on.GED_RECEIVE_MAILGIFT_SUCCESS()
    Global:PlayEffectWithKey("cheer")
    Prompt.say("Collected")
    Mail.onShow()
end
