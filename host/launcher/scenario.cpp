/*
 * Runs one Lua scenario against the game and decides whether it passed. StartUp begins to record
 * the game's events and runs the first frames; RunScenario then registers the Host functions in
 * the game's Lua state and runs the file. The Host functions share the device, the output and the
 * event record kept here: the observer appends to the record, Await searches it, and Events
 * empties it. A scenario that returns without an error still has to get past ExaminedScriptFaults.
 */
#include "launcher/scenario.h"

#include <algorithm>
#include <cstdio>
#include <lua.hpp>
#include <utility>

#include "app/embedding.h"
#include "base/clock.h"
#include "base/numbers.h"
#include "launcher/java_values.h"

// The binder's classes live in the library and publish into its own Lua engine, which the launcher's copy of the
// engine is not; so the table `Host` is made with Lua's own API.
namespace tavimor::launcher {
namespace {

using Kind = engine::WindowEvent::Kind;
using Row = std::vector<std::string>;

// Lua hands a C function nothing but its state, so the Host functions reach the device and the
// output through these two. RunScenario sets both before it starts anything.
Device* device = nullptr;
FILE* printed = stdout;
// Since Host.events was last called: each the name, then the arguments.
std::vector<Row> events;

// Leaves one new table on the stack. Lua lists count from 1, hence the increment before the store;
// lua_rawseti pops the text and leaves the table on top again.
void PushRow(lua_State* state, std::span<const std::string> row) {
    lua_newtable(state);
    for (int index = 0; const std::string& text : row) {
        lua_pushlstring(state, text.data(), text.size());
        lua_rawseti(state, -2, ++index);
    }
}

// Returns 1, the number of Lua results, so that a Host function can return this call directly.
int PushRows(lua_State* state, const std::vector<Row>& rows) {
    lua_newtable(state);
    for (int index = 0; const Row& row : rows) {
        PushRow(state, row);
        lua_rawseti(state, -2, ++index);
    }
    return 1;
}

// `from` must not exceed the size of the record. The pointer goes into `events`, so it holds only
// until that vector grows or is emptied. event[0] exists because the observer starts each row with
// the name.
const Row* FindEvent(std::span<const std::string> names, size_t from) {
    const auto later = std::span(events).subspan(from);
    const auto found = std::ranges::find_if(
        later, [&](const Row& event) { return std::ranges::find(names, event[0]) != names.end(); });
    return found == later.end() ? nullptr : &*found;
}

// One event's name, or a list of them.
std::vector<std::string> EventNames(lua_State* state, int index) {
    if (!lua_istable(state, index)) return {luaL_checkstring(state, index)};
    std::vector<std::string> names;
    // The list ends at its first nil: {"A", nil, "B"} gives only A.
    for (int item = 1;; ++item) {
        lua_rawgeti(state, index, item);
        if (lua_isnil(state, -1)) break;
        if (!lua_isstring(state, -1)) luaL_argerror(state, index, "a list of event names");
        names.emplace_back(lua_tostring(state, -1));
        lua_pop(state, 1);
    }
    // Takes off the nil that ended the loop.
    lua_pop(state, 1);
    return names;
}

int Frames(lua_State* state) {
    device->RunFrames(SaturateTo<int>(luaL_checknumber(state, 1)));
    return 0;
}

// Gives the arguments as a table, then the name: a row of X, 1, 2 comes back as {"1", "2"} and
// "X". Gives nil when the time, in seconds, runs out. The event found stays in the record for
// Events.
int Await(lua_State* state) {
    const std::vector<std::string> names = EventNames(state, 1);
    const double deadline = SteadySeconds() + luaL_checknumber(state, 2);
    // Noted before any frame runs, so that only events raised during the wait can end it.
    const size_t from = events.size();
    device->RunUntil([&] { return FindEvent(names, from) || SteadySeconds() >= deadline; });
    // Searched again whatever ended the wait, so an event that came in together with the deadline
    // still counts.
    const Row* event = FindEvent(names, from);
    if (!event) {
        lua_pushnil(state);
        return 1;
    }
    PushRow(state, std::span(*event).subspan(1));
    lua_pushlstring(state, (*event)[0].data(), (*event)[0].size());
    return 2;
}

// Taking the boxes is what counts as having looked at them, so this also clears the faults that
// would fail the scenario at its end.
int Boxes(lua_State* state) {
    device->ForgetScriptFaults();
    std::vector<Row> boxes;
    for (const auto& [title, text] : embedding::TakeMessageBoxes()) boxes.push_back({title, text});
    return PushRows(state, boxes);
}

// Both coordinates are checked before the event is delivered, so a bad one raises its error
// without a touch. For Tap this means that a finger put down is also lifted.
void TouchAt(lua_State* state, Kind kind, int firstIndex) {
    device->Deliver({kind, static_cast<float>(luaL_checknumber(state, firstIndex)),
                     static_cast<float>(luaL_checknumber(state, firstIndex + 1))});
}

int Touch(lua_State* state) {
    static constexpr const char* kPhases[] = {"down", "move", "up", nullptr};
    // Runs parallel to kPhases: luaL_checkoption returns the index of the matching word, so "move"
    // gives 1 and TouchMove. A missing or unknown word raises a Lua error.
    static constexpr Kind kKinds[] = {Kind::TouchDown, Kind::TouchMove, Kind::TouchUp};
    TouchAt(state, kKinds[luaL_checkoption(state, 1, nullptr, kPhases)], 2);
    return 0;
}

int Tap(lua_State* state) {
    TouchAt(state, Kind::TouchDown, 1);
    TouchAt(state, Kind::TouchUp, 1);
    return 0;
}

int Type(lua_State* state) {
    device->Deliver({.kind = Kind::Text, .text = luaL_checkstring(state, 1)});
    return 0;
}

// As a template argument, the kind yields a plain function for each window event that takes no
// arguments, which is the form luaL_Reg needs.
template <Kind What>
int Deliver(lua_State*) {
    device->Deliver({What});
    return 0;
}

int Screenshot(lua_State* state) {
    const char* path = luaL_checkstring(state, 1);
    return device->SaveScreenshot(path) ? 0 : luaL_error(state, "cannot write %s", path);
}

// The exchange leaves the record empty, so each event is handed over once.
int Events(lua_State* state) { return PushRows(state, std::exchange(events, {})); }
int Java(lua_State* state) { return CallNativeFromLua(device->Java(), state); }
int JavaCalls(lua_State* state) { return PushJavaCalls(device->Java(), state); }

// As Lua's own print, to the scenario's output.
int Print(lua_State* state) {
    const int count = lua_gettop(state);
    for (int index = 1; index <= count; ++index) {
        // Looked up anew for each argument, so a scenario that replaces tostring changes what is
        // printed.
        lua_getglobal(state, "tostring");
        lua_pushvalue(state, index);
        lua_call(state, 1, 1);
        size_t length = 0;
        const char* text = lua_tolstring(state, -1, &length);
        if (!text) return luaL_error(state, "'tostring' must return a string to 'print'");
        if (index > 1) std::fputc('\t', printed);
        // Written by length, so text with zero bytes comes out whole.
        std::fwrite(text, 1, length, printed);
        lua_pop(state, 1);
    }
    std::fputc('\n', printed);
    std::fflush(printed);
    return 0;
}

// Each HOST line supplies four fields, of which the table uses the Lua name and the function. The
// empty entry marks the end for luaL_register.
constexpr luaL_Reg kHost[] = {
#define HOST(name, function, signature, does) {#name, function},
#include "launcher/host_functions.inc"
#undef HOST
    {},
};

void StartUp() {
    // One frame for the logo, one for everything else.
    constexpr int kMostFrames = 2;
    // Set before the first frame, so that the events of start-up are recorded too. The name and
    // arguments come as views and are copied, since the record outlives the call.
    device->ObserveEvents([](std::string_view name, std::span<const std::string> arguments) {
        Row& event = events.emplace_back(Row{std::string(name)});
        event.insert(event.end(), arguments.begin(), arguments.end());
    });
    const std::string started[] = {"GED_APPLICATION_INITED"};
    // Stops as soon as the event is on record; after two frames the scenario starts even without
    // it.
    for (int frame = 0; frame < kMostFrames && !FindEvent(started, 0); ++frame) device->RunFrames(1);
}

// A scenario passes only if it has looked at every box in which the game's scripts failed, as a team's CI must not pass
// a game that shows them.
bool ExaminedScriptFaults() {
    const Device::ScriptFaults& faults = device->UnexaminedScriptFaults();
    if (faults.count == 0) return true;
    std::fprintf(stderr,
                 "tavimor: the scenario ended with %d %s of the game's scripts that Host.boxes() did not take; "
                 "the first: %s\n",
                 faults.count, faults.count == 1 ? "box that reports a fault" : "boxes that report faults",
                 faults.first.c_str());
    return false;
}

}  // namespace

bool RunScenario(Device& onDevice, const std::string& path, FILE* output) {
    device = &onDevice;
    printed = output;
    StartUp();

    lua_State* state = embedding::LuaState();
    luaL_register(state, "Host", kHost);
    // Replaces the global in the game's own state, so other scripts there that look up `print`
    // from now on write to the scenario's output too.
    lua_register(state, "print", Print);
    lua_getglobal(state, "debug");
    lua_getfield(state, -1, "traceback");
    // An absolute index, because the loaded chunk is pushed above the handler before lua_pcall
    // uses it.
    const int traceback = lua_gettop(state);
    // A file that does not load and one that fails while running both leave their error on top of
    // the stack, where the lines below read it. An error value that is neither string nor number,
    // as from error({}), gets the fixed text.
    if (luaL_loadfile(state, path.c_str()) == 0 && lua_pcall(state, 0, 0, traceback) == 0)
        return ExaminedScriptFaults();
    // The traceback may pass through packed scripts, which it names by their digests.
    const char* error = lua_isstring(state, -1) ? lua_tostring(state, -1) : "the scenario raised an error";
    std::fprintf(stderr, "%s\n", onDevice.Chunks().Restore(error).c_str());
    return false;
}

}  // namespace tavimor::launcher
