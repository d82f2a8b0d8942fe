-- A line of text that goes away by itself. The library asks for one by its key in tables/str.tsv, and so do scripts;
-- a script may add the texts for the text's %s marks. It shows over the band at the top, where every window leaves
-- nothing to tap.
local Window = require "window"
local ui = Window.define("Prompt").ui

function Prompt.init() Window.lift(Prompt.layout, 1) end

function Prompt.say(key, ...)
    Prompt.show()
    ui.text:SetText(select("#", ...) > 0 and Global:GetAnalyseStrByDic(key, ...) or Global:GetStrByDic(key) or key)
    ui.toast:stopAllActions()
    ui.toast:runAction(Sequence:create(Delay:create(2), CCExecuteScriptFunction:create("Prompt.hide()")))
end

Prompt.on.GED_SHOW_PROMPT = Prompt.say
