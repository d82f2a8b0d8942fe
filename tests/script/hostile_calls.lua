-- The Lua half of hostile_calls_test.cpp, which provides the class Test.

local NAN = 0 / 0
local NONE = {} -- stands for nil in a list

local bad = {
    Number = {0, 2, -1, 0.5, 255, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 32 + 3, 1e30, -1e300, 1 / 0, NAN},
    String = {"", "%s%n", "\255\129", "../a\0b", "-99999999999999999999", string.rep("long \185\171", 600)},
    Bool = {false},
}
local wrong = {NONE, true, {}, "text"}

local window
local function widget(type)
    return function() return window:GetUINodeByName(type) end
end

-- How to get a good value of each kind.
local make = {
    Number = function() return 1 end,
    String = function() return "red.png" end,
    Bool = function() return true end,
    Node = widget "UITexture",
    CUINode = widget "UICustom",
    CUIInterface = function() return window end,
    CUIHome = function()
        local home = Global:CreateUIHome()
        window:addChild(home)
        home:AddListItemWithUIFile("item.xml")
        return home
    end,
    CUIList = function()
        local list = window:GetUINodeByName("UIList")
        for _ = list:GetListItemTotalNum(), 4 do list:AddListItemWithUIFile("item.xml") end
        return list
    end,
    BitmapLabel = function() return Global:GetUserFont(window, "digits.fnt", "1") end,
    ParticleSystem = function() return Global:CreateWeatherParticle(2) end,
    ProgressTimer = function() return Test:NewProgressTimer() end,
    Action = function() return MoveBy:create(1, 2, 3) end,
    InstantAction = function() return CCExecuteScriptFunction:create("") end,
    CCSequenceEx = function() return CCSequenceEx:create() end,
    CSkeletonNodeAction = function() return CSkeletonNodeAction:create("walker.sdp", "body", true) end,
}
make.IntervalAction, make.Object = make.Action, make.Node

local widgetTypes = {"UITexture", "UISpriteButton", "UIText", "UIList", "UISkeleton", "UIEffect", "UIActionBtn",
                     "UINotePad", "UIFloatPad", "UISliderBar"}
for _, type in ipairs(widgetTypes) do make["C" .. type] = make["C" .. type] or widget(type) end

-- Calls visit(arguments, value) with good arguments, with each bad or wrong value in each place, and with bad numbers
-- in all places at once.
local function eachArgumentList(kinds, visit)
    local function try(isChanged, value)
        local arguments = {}
        for place, kind in ipairs(kinds) do
            if not isChanged(place) then
                arguments[place] = make[kind]()
            elseif value ~= NONE then
                arguments[place] = value
            end
        end
        visit(arguments, value)
    end

    try(function() return false end)
    local numbers = 0
    for changed, kind in ipairs(kinds) do
        if kind == "Number" then numbers = numbers + 1 end
        for _, values in ipairs {wrong, bad[kind]} do
            for _, value in ipairs(values) do try(function(place) return place == changed end, value) end
        end
    end
    for _, value in ipairs(numbers > 1 and bad.Number or {}) do
        try(function(place) return kinds[place] == "Number" end, value)
    end
end

-- An action only shows what it is worth on a node.
local function run(action)
    if type(action) ~= "userdata" or not action.getDuration then return end
    window:GetUINodeByName(tolua.type(action) == "CCTimeRolling" and "UIText" or "UITexture"):runAction(action)
end

local function leftEdge(value)
    return type(value) == "userdata" and value.getPositionX and value:getPositionX() or 0
end

local function attackOn(getSelf, name, kinds, onStage)
    local reached = 0
    local x = leftEdge(getSelf()) + 10
    eachArgumentList(kinds, function(arguments, value)
        local self = getSelf()
        local ok, result = pcall(self[name], self, unpack(arguments, 1, #kinds))
        if not ok then
            if not tostring(result):find("^ToLua Error ") then ownError = result end
            return
        end
        reached = reached + 1
        if not onStage then return end
        run(result or self)
        Test:Exercise(x)
        if value ~= value or value == 1e30 then Test:Draw() end
    end)
    return reached
end

-- Trailing values become a few of their kind.
local function spell(class, kinds)
    if kinds[#kinds] == "..." then
        table.remove(kinds)
        local takesActions = class == "Sequence" or class == "Together"
        for _ = 1, takesActions and 2 or 12 do table.insert(kinds, takesActions and "Action" or "Number") end
    end
    return kinds
end

-- Returns how many calls raised no error, and leaves in ownError the last error that was not about an argument.
function attack(class, name, isStatic, kinds)
    ownError = nil
    spell(class, kinds)
    local onStage = not (class:find("^Global") or class == "Combat" or class == "GameState")
    for _, kind in ipairs(kinds) do
        onStage = onStage or kind:find("^CUI") or kind == "Node"
    end
    if onStage then window = Test:NewWidgets() end
    if isStatic then return attackOn(function() return _G[class] end, name, kinds, onStage) end

    local reached = attackOn(make[class], name, kinds, true)
    -- Widgets answer to these in ways of their own.
    if class == "CUINode" and name:find("^Set") then
        for _, type in ipairs(widgetTypes) do attackOn(make["C" .. type], name, kinds, true) end
    end
    return reached
end

-- Park and Miller's generator, exact in doubles, so that a seed gives the same calls on every machine.
local function generator(seed)
    local state = seed
    return function(count)
        state = state * 16807 % 2147483647
        return state % count + 1
    end
end

-- Makes calls at random, each method on any live object that has it, with arguments from the good, the bad and the
-- objects that earlier calls gave back; returns how many raised no error. Such sequences find what one call at a time
-- cannot, such as a window made an item of its own list.
function wander(seed, steps, methods)
    local pick = generator(seed)
    local function anyOf(list) return list[pick(#list)] end
    local pool = {}
    local function keep(value)
        if type(value) == "userdata" then pool[#pool < 64 and #pool + 1 or pick(#pool)] = value end
    end
    local function freshWindow()
        window = Test:NewWidgets()
        keep(window)
        for _, kind in ipairs {"CUIHome", "CUIList", "BitmapLabel", "ProgressTimer", "Action", "CSkeletonNodeAction"} do
            keep(make[kind]())
        end
        for _, type in ipairs(widgetTypes) do keep(make["C" .. type]()) end
    end
    local function argument(kind)
        local roll = pick(10)
        if roll <= 3 then return anyOf(pool) end
        if roll <= 8 and make[kind] then
            local ok, value = pcall(make[kind])
            return ok and value or nil
        end
        local values = bad[kind] or wrong
        local value = anyOf(values)
        if value ~= NONE then return value end
    end
    local function holderOf(method)
        if method.isStatic then return _G[method.class] end
        for _ = 1, 8 do
            local candidate = anyOf(pool)
            local ok, found = pcall(function() return candidate[method.name] end)
            if ok and found then return candidate end
        end
    end

    freshWindow()
    local reached = 0
    for step = 1, steps do
        local method = anyOf(methods)
        local self = holderOf(method)
        if self then
            local arguments = {}
            local kinds = method.kinds
            for place, kind in ipairs(kinds) do arguments[place] = argument(kind) end
            local ok, result = pcall(self[method.name], self, unpack(arguments, 1, #kinds))
            if ok then
                reached = reached + 1
                keep(result)
            end
        end
        if step % 25 == 0 then Test:Exercise(10 + pick(40)) end
        if step % 100 == 0 then Test:Draw() end
        if step % 500 == 0 then freshWindow() end
    end
    return reached
end

-- The list of methods for wander, from the same descriptions as attack takes.
function describe(class, name, isStatic, kinds)
    return {class = class, name = name, isStatic = isStatic, kinds = spell(class, kinds)}
end
