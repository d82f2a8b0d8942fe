-- The operators' mails and their attachments.
local Window = require "window"
local ui = Window.define("Mail").ui

local GIFTS = {[51] = {"diamonds", "icon_diamond.png"}, [58] = {"gold", "icon_gold.png"}}

function Mail.init() Window.fitList(ui) end

function Mail.onShow()
    ui.list:RemoveAllItem()
    for position = 0, Global:GetMailListCount() - 1 do
        local index = Global:GetMailIndexByOrder(position)
        local text, pending, kind, _, count = Global:GetSysMailInfo(index)
        local what, icon = unpack(GIFTS[kind])
        local row = Window.addRow(ui.list, "OfferRow.xml")
        row.icon:SetTextrueName(icon)
        row.name:SetText(text)
        row.detail:SetText(("With %d %s"):format(count, what))
        row.take:SetEnable(pending == 1)
        row.takeLabel:SetText(pending == 1 and "Collect" or "Taken")
        Window.onTap(row.take, "Global:ReceiveMailGiftWidthIndex(%d)", index)
    end
end

function Mail.on.GED_RECEIVE_MAILGIFT_SUCCESS()
    Global:PlayEffectWithKey("cheer")
    Prompt.say("Collected")
    Mail.onShow()
end
