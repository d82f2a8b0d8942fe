#pragma once

#include <string>
#include <string_view>

struct lua_State;

namespace tavimor::engine {

// The one Lua state of the process, with the standard libraries, tolua++ and a `require` that finds a module only in
// package.preload or, as NAME.lua, through the engine's files; never on the device's own disk. Created on first use and
// never closed. Main thread only.
class LuaEngine {
public:
    static LuaEngine& shared();

    lua_State* state() const { return state_; }

    // Both run one chunk. An error is shown in a message box titled "Lua Error"; where the error's text gives no
    // position, the box notes beside it, unshown, the position of the Lua code that made the failing call. The stack is
    // left as it was.
    // `caller`, where one is given, says on whose behalf the chunk runs: the box notes it as the position where the
    // chunk's own statement fails, as where it calls a function that is missing, whose error names only the chunk.
    bool doString(const std::string& text, const std::string& caller = {});
    bool doBuffer(std::string_view chunk, const std::string& chunkName, const std::string& caller = {});

    void collectMemory();

    // Where the latest error was raised, as the message handler of a chunk notes it.
    struct ErrorPlace {
        std::string position;
        bool inChunkItself = false;  // raised by a statement of the chunk, not of a function that it called
    };

private:
    LuaEngine();

    lua_State* state_;
    // In the registry, so that running a chunk allocates nothing for it.
    int errorHandler_;
    // Written by the handler while the failing stack is still whole.
    ErrorPlace errorPlace_;
};

}  // namespace tavimor::engine
