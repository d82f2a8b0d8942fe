-- What the scenarios check with: dofile("support/check.lua").

-- Rows such as those of Host.events() as one text: "NAME(a, b) OTHER".
function describe(rows)
    local texts = {}
    for i, row in ipairs(rows) do
        local arguments = {}
        for j = 2, #row do arguments[j - 1] = tostring(row[j]) end
        texts[i] = #row == 1 and row[1] or ("%s(%s)"):format(row[1], table.concat(arguments, ", "))
    end
    return table.concat(texts, " ")
end

function expect(actual, expected)
    if type(actual) == "table" then actual = describe(actual) end
    if actual ~= expected then
        error(("expected <%s>, got <%s>"):format(tostring(expected), tostring(actual)), 2)
    end
end

-- Waits for an event that must come, and returns its arguments.
function await(event)
    local arguments = Host.await(event, 60)
    if not arguments then error(event .. " did not come; there were: " .. describe(Host.events()), 2) end
    return unpack(arguments)
end
