-- Covers the screen while an answer is slow to come.
local Window = require "window"
local ui = Window.define("Waiting").ui

function Waiting.init() Window.lift(Waiting.layout, 0.5) end

function Waiting.onShow()
    local step = CCExecuteScriptFunction:create("Waiting.turn()")
    ui.spinner:runAction(RepeatForever:create(Sequence:create(Delay:create(0.1), step)))
end

function Waiting.turn() ui.spinner:setRotation(ui.spinner:getRotation() + 45) end

Waiting.on.GED_CONNECT_SHOW = Waiting.show
Waiting.on.GED_CONNECT_SUCCEED = Waiting.hide
Waiting.on.GED_CONNECT_CLOSE = Waiting.hide
Waiting.on.GED_CHARGE_CHECKING = Waiting.show
Waiting.on.GED_CHARGE_SUCCEDED = Waiting.hide
Waiting.on.GED_CHARGE_FAILED = Waiting.hide
