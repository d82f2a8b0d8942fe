-- What Xvfb really shows, read from its screen file. Coordinates start at the bottom left.

function grabScreen()
    -- A request of another client gives the server the time to take the last frame.
    assert(os.execute("xdotool search --sync --onlyvisible --name '^Tavimor$' >/dev/null") == 0)
    local file = assert(io.open(os.getenv("XVFB_DIR") .. "/Xvfb_screen0", "rb"))
    local dump = file:read("*a")
    file:close()

    local function headerField(offset)
        local a, b, c, d = dump:byte(offset + 1, offset + 4)
        return ((a * 256 + b) * 256 + c) * 256 + d
    end
    local headerSize, height, lineSize, colorCount = headerField(0), headerField(20), headerField(48), headerField(76)
    local pixels = headerSize + colorCount * 12 + 1

    local screen = {}

    -- "red green blue"
    function screen.color(x, y)
        local at = pixels + (height - 1 - y) * lineSize + x * 4
        local blue, green, red = dump:byte(at, at + 2)
        return ("%d %d %d"):format(red, green, blue)
    end

    -- The box around all that is not black in an area: "x y width height".
    function screen.inkBox(left, bottom, right, top)
        local x0, y0, x1, y1 = right, top, left, bottom
        for y = bottom, top - 1 do
            for x = left, right - 1 do
                if screen.color(x, y) ~= "0 0 0" then
                    x0, y0, x1, y1 = math.min(x0, x), math.min(y0, y), math.max(x1, x + 1), math.max(y1, y + 1)
                end
            end
        end
        return ("%d %d %d %d"):format(x0, y0, x1 - x0, y1 - y0)
    end

    return screen
end
