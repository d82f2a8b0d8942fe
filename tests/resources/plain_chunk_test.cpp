// That the packer spares the compile only of a chunk that Lua compiles.
#include "pack/plain_chunk.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>
#include <random>
#include <string>

namespace tavimor::pack {
namespace {

// Asks the real Lua compiler for its verdict, against which the tests hold that of `IsPlainChunk`.
// Chunks are only loaded, never run, so one state serves them all.
class LuaCompile {
public:
    bool Compiles(const std::string& chunk) {
        // The size is passed along, so a zero byte inside a chunk reaches Lua instead of ending
        // the text early.
        const bool compiled = luaL_loadbuffer(lua_.get(), chunk.data(), chunk.size(), "=") == 0;
        // Loading leaves either the compiled function or an error message on the stack. Without
        // this, the thousands of chunks that share the state would each leave a value there.
        lua_settop(lua_.get(), 0);
        return compiled;
    }

private:
    // The deleter is a function pointer, so it has to be given along with the state.
    std::unique_ptr<lua_State, decltype(&lua_close)> lua_{luaL_newstate(), &lua_close};
};

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int count = 0; count < times; ++count) repeated += text;
    return repeated;
}

// A table `depth` deep whose every level holds 49 numbers before the next, so that each level keeps 50 registers.
std::string HeldDeep(int depth) { return "x = " + Repeated("{" + Repeated("1, ", 49), depth) + Repeated("}", depth); }

// `Numbers(3)` gives `x = {0,1,2,}`, where Lua allows the last comma. The numbers all differ
// because equal ones could share a single constant, and the list would then not strain Lua's
// limits.
std::string Numbers(int count) {
    std::string list = "x = {";
    for (int number = 0; number < count; ++number) list += fmt::format("{},", number);
    return list + "}";
}

// Plain must imply compiles, so no row may pair `plain` true with `compiles` false. The reverse is
// free: a chunk that compiles may still be judged not plain, which costs only a compile.
struct Case {
    std::string chunk;
    bool plain;
    bool compiles;
};

TEST(PlainChunk, DataIsPlainAndWhatLuaMayRefuseIsLeftToIt) {
    // Some rows sit on either side of a limit: 32 nested braces are plain and 33 are not, though
    // Lua takes both. `HeldDeep(3)` holds about 150 registers and compiles, while `HeldDeep(5)`
    // needs about 250 and is refused.
    const Case cases[] = {
        // Plain, and so compiled without fail.
        {"", true, true},
        {"x = 1", true, true},
        {"local t = { 1, 2.5, -3, - 4, 'a\\n', \"b\\\"\", nil, true, false }\nreturn t", true, true},
        {"row = { id = 7, name = 'x', [1] = 'one', ['two'] = 2, [-1] = {}, }; other = row", true, true},
        {"-- a comment\nx = { a = { b = { c = 1 } } } -- after\r\n", true, true},
        {"return", true, true},
        {"return;", true, true},
        {"return { }", true, true},
        {"a = 1 b = 2", true, true},
        {"s = '\\65\\066\\255\\q'", true, true},
        {"local x\nx = 1", true, true},
        {"t = {1;2,3;}", true, true},
        {"t = { 'in \"quotes\"', \"it's\", '沒有' }", true, true},
        {"nill = true\nlocals = { returned = false, ends = 1, [functions] = whiles }", true, true},
        {"\f\vx\t=\v1\f", true, true},
        {"x = " + Repeated("{", 32) + Repeated("}", 32), true, true},
        {HeldDeep(3), true, true},
        // Lua compiles these, but they are not plain.
        {"x = [[long]]", false, true},
        {"--[[ long comment ]] x = 1", false, true},
        {"--[ short after all\nx = 1", false, true},
        {"x = 1e5", false, true},
        {"x = 0x10", false, true},
        {"x = .5", false, true},
        {"x = 1.", false, true},
        {"function f() end", false, true},
        {"x = a.b", false, true},
        {"x = f{1}", false, true},
        {"x = f 'one'", false, true},
        {"x = 1 + 2", false, true},
        {"a, b = 1, 2", false, true},
        {"s = 'a\\\nb'", false, true},
        {"x = 1 == 1", false, true},
        {"x = -'a'", false, true},
        {"x = " + Repeated("{", 33) + Repeated("}", 33), false, true},
        {Numbers(100'001), false, true},
        // Lua refuses these.
        {"x = ", false, false},
        {"x = --1", false, false},
        {"x = 1;;", false, false},
        {";", false, false},
        {"x = {1,,2}", false, false},
        {"x = {,}", false, false},
        {"x = {1 2}", false, false},
        {"x = { [1] 2 }", false, false},
        {"x = {a = }", false, false},
        {"return 1 x = 2", false, false},
        {"x = 'open", false, false},
        {"x = 'a\nb'", false, false},
        {"s = '\\256'", false, false},
        {"x = 1x", false, false},
        {"x = 1..2", false, false},
        {"x = 1.2.3", false, false},
        {"end = 1", false, false},
        {"local = 1", false, false},
        {"x = elseif", false, false},
        {"x = y = 1", false, false},
        {"x = \"a\" \"b\"", false, false},
        {"x = [[a [[b]] ]]", false, false},
        {"x = [=", false, false},
        {"x = 1 \x80", false, false},
        {std::string("x = 1 \0", 7), false, false},
        {"\x1bLua", false, false},
        {"x = " + Repeated("{", 250) + Repeated("}", 250), false, false},
        {HeldDeep(5), false, false},
        {Numbers(270'000), false, false},
    };
    LuaCompile lua;
    for (const Case& test : cases) {
        // The longest chunks run to over a million characters, so a failure shows only the start.
        const std::string shown = test.chunk.substr(0, 60);
        EXPECT_EQ(IsPlainChunk(test.chunk), test.plain) << shown;
        EXPECT_EQ(lua.Compiles(test.chunk), test.compiles) << shown;
    }
}

// Chunks of data changed at random in a few places, as an editor's slip would, of which the plain are few but compile.
TEST(PlainChunk, NoChunkChangedAtRandomIsPlainWhereLuaRefusesIt) {
    const std::string data =
        "-- cards\nlocal cards = {\n  { id = 1, name = 'Fire \\'drake\\'', cost = -2.5, [3] = \"\\065\" },\n"
        "  {id=2;name=\"x\";tags={ 'a', 'b', }; ok = true, none = nil},\n  [10] = { [\"key\"] = false },\n}\n"
        "count = 2; other = cards\nreturn cards\n";
    // Mostly tokens that open, close or join something, so that a single insertion can change how
    // all the text after it is read.
    const std::string_view pieces[] = {"{",  "}",     "[",   "]", "=",   ",",  ";",     "-",      "--", "'",
                                       "\"", "\\",    "\n",  "1", ".",   "x",  "local", "return", "[[", "e",
                                       "0x", "\\300", "nil", " ", "end", "\r", "\\\n",  "--[[",   "]]"};
    // The fixed seed makes a failure come back on the next run.
    std::mt19937 random(7);
    LuaCompile lua;
    int plain = 0;
    int refused = 0;
    for (int variant = 0; variant < 20'000; ++variant) {
        std::string chunk = data;
        for (int edit = std::uniform_int_distribution(1, 3)(random); edit > 0; --edit) {
            // The range includes the size itself, so a piece can also land after the last
            // character. Erasing there is allowed and removes nothing.
            const size_t at = std::uniform_int_distribution<size_t>(0, chunk.size())(random);
            if (random() % 2) {
                // `erase` stops at the end of the text, so asking for three characters at the last
                // one removes just that one.
                chunk.erase(at, std::uniform_int_distribution<size_t>(1, 3)(random));
            } else {
                chunk.insert(at, pieces[random() % std::size(pieces)]);
            }
        }
        const bool compiles = lua.Compiles(chunk);
        refused += !compiles;
        // A variant that is not plain proves nothing either way, since Lua may take it or refuse
        // it.
        if (!IsPlainChunk(chunk)) continue;
        ++plain;
        ASSERT_TRUE(compiles) << chunk;
    }
    // These floors keep the test from passing emptily: if `IsPlainChunk` always said no, the
    // assertion in the loop would never be reached.
    EXPECT_GT(plain, 1000) << plain << " " << refused;
    EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace tavimor::pack
