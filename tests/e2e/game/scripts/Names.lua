-- A window, a module and a list item whose files are named in Chinese, as the game asks for them in GBK.
Names = {}

function Names_Init()
    Names.window = Global:GetUIInterface("主")
    Names.module = require "誠"
end

function Names_OnShow() end
function Names_OnClose() end
function Names_OnEvent() end

function Names.AddRow() Names.window:GetUINodeByName("rows"):AddListItemWithUIFile("行.xml") end
