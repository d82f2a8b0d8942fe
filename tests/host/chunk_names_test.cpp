/*
 * Checks how ChunkNames turns the chunk names in a Lua error text into the paths of script files.
 * Each test builds one from a list with a key, a tab and a path on each line, or has Beside find
 * the list next to an archive, and then compares what Restore returns with the expected text. A
 * key is either a digest, matched exactly, or a module's name, matched more loosely. Whatever has
 * no usable line in the list must come back unchanged, so most tables mix texts that change with
 * texts that do not.
 */
#include "launcher/chunk_names.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>

#include "base/text.h"
#include "support/files.h"

namespace tavimor::launcher {
namespace {

// A digest is 32 upper-case hexadecimal digits, and other spellings of it are expected not to
// match.
constexpr char kLogin[] = "C2941D2BAE15672B6651CD9FD926156E";
constexpr char kHome[] = "0123456789ABCDEF0123456789ABCDEF";

// Lua shows a chunk name in this form when it starts with neither = nor @, so Restore has to find
// the key between the quotes.
std::string Chunk(std::string_view digest) { return "[string \"" + std::string(digest) + "\"]"; }

TEST(ChunkNames, NameEveryListedChunkByItsFileAndLeaveTheRest) {
    const ChunkNames names(std::string(kLogin) + "\tscripts/Login.lua\n" + kHome + "\tscripts/首页.lua\n");
    // One text can hold several chunk names, on one line or across a traceback, and each is
    // replaced while the line numbers and the text around it stay.
    const std::pair<std::string, std::string> kCases[] = {
        {Chunk(kLogin) + ":68: attempt to call a nil value", "scripts/Login.lua:68: attempt to call a nil value"},
        {Chunk(kHome) + ":3: " + Chunk(kLogin) + ":9: nested", "scripts/首页.lua:3: scripts/Login.lua:9: nested"},
        {"boom\nstack traceback:\n\t[C]: in function 'error'\n\t" + Chunk(kLogin) + ":2: in function <" +
             Chunk(kLogin) + ":1>\n\tscenario.lua:4: in main chunk",
         "boom\nstack traceback:\n\t[C]: in function 'error'\n\tscripts/Login.lua:2: in function "
         "<scripts/Login.lua:1>\n\tscenario.lua:4: in main chunk"},
        // Unlisted digests, lower case, chunks made from source text and a chunk name cut off stay as they are.
        {Chunk("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF") + ":1: x", Chunk("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF") + ":1: x"},
        {Chunk("c2941d2bae15672b6651cd9fd926156e") + ":1: x", Chunk("c2941d2bae15672b6651cd9fd926156e") + ":1: x"},
        {"[string \"error('x')\"]:1: x", "[string \"error('x')\"]:1: x"},
        {"[string \"" + std::string(kLogin), "[string \"" + std::string(kLogin)},
        {"", ""},
    };
    for (const auto& [text, restored] : kCases) EXPECT_EQ(names.Restore(text), restored) << text;
}

// The error that Lua raises in a chunk of that name.
std::string ErrorInChunk(const std::string& name) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    luaL_openlibs(lua.get());
    constexpr std::string_view kRaise = "\nerror('x')";
    EXPECT_EQ(luaL_loadbuffer(lua.get(), kRaise.data(), kRaise.size(), name.c_str()), 0);
    EXPECT_NE(lua_pcall(lua.get(), 0, 0, 0), 0);
    // The text belongs to the Lua state, so it is copied into the returned string before the state
    // closes.
    return lua_tostring(lua.get(), -1);
}

// A module runs under its name in files/ as a script required it: in GBK and in any ASCII case. A message box gives
// the error in UTF-8, and Lua cuts a long name, which then stands for the module that no other shares it with.
TEST(ChunkNames, NameAModuleByItsFileInFiles) {
    // With its brackets and quotes this name of 49 bytes passes the 60 that Lua allows by default,
    // so the error shows only its beginning, which no other module in the list shares.
    const std::string kLong = std::string(40, 'a') + "/long.lua";
    // Both names start with the same 50 bytes, so the cut falls among them and leaves the same
    // text for both. Restore cannot tell which module is meant and must change nothing.
    const std::string kTwin = std::string(50, 'b') + "/one.lua", kOtherTwin = std::string(50, 'b') + "/two.lua";
    std::string list = std::string(kLogin) + "\tscripts/Login.lua\n";
    for (const std::string& module : {std::string("bad.lua"), std::string("工具/表.lua"), kLong, kTwin, kOtherTwin})
        list += module + "\tfiles/" + module + "\n";
    const ChunkNames names(list);
    // The path comes out as the list spells it, so Bad.LUA becomes files/bad.lua. The key is the
    // name without files/, so a chunk already called files/bad.lua is not in the list.
    const std::pair<std::string, std::string> kCases[] = {
        {Chunk("bad.lua") + ":3: in function 'f'", "files/bad.lua:3: in function 'f'"},
        {Chunk("Bad.LUA") + ":3: x", "files/bad.lua:3: x"},
        {Chunk(CMethod::utf8_to_mbcs("工具/表.lua")) + ":1: x", "files/工具/表.lua:1: x"},
        {Chunk("工具/表.lua") + ":1: x", "files/工具/表.lua:1: x"},
        {ErrorInChunk(kLong), "files/" + kLong + ":2: x"},
        {ErrorInChunk(kTwin), ErrorInChunk(kTwin)},
        {Chunk("other.lua") + ":1: x", Chunk("other.lua") + ":1: x"},
        {Chunk("files/bad.lua") + ":1: x", Chunk("files/bad.lua") + ":1: x"},
    };
    for (const auto& [text, restored] : kCases) EXPECT_EQ(names.Restore(text), restored) << text;
    // A digest keeps its case.
    EXPECT_EQ(names.Restore(Chunk("c2941d2bae15672b6651cd9fd926156e")), Chunk("c2941d2bae15672b6651cd9fd926156e"));
}

TEST(ChunkNames, SkipMalformedLinesOfTheListAndKeepTheRest) {
    const std::string home = std::string(kHome) + "\tscripts/Home.lua\n";
    // Each entry breaks one rule: a digest in lower case, one of 30 digits, a space for the tab,
    // no path, a second tab, a carriage return before the newline, and an empty line.
    const std::string kMalformed[] = {
        "c2941d2bae15672b6651cd9fd926156e\tscripts/Login.lua\n",
        "C2941D2BAE15672B6651CD9FD92615\tscripts/Login.lua\n",
        "C2941D2BAE15672B6651CD9FD926156E scripts/Login.lua\n",
        "C2941D2BAE15672B6651CD9FD926156E\t\n",
        "C2941D2BAE15672B6651CD9FD926156E\tscripts/Lo\tgin.lua\n",
        "C2941D2BAE15672B6651CD9FD926156E\tscripts/Login.lua\r\n",
        "\n",
    };
    for (const std::string& malformed : kMalformed) {
        // The valid line stands on both sides of the malformed one, so this also covers a digest
        // listed twice with the same path.
        const ChunkNames names(home + malformed + home);
        EXPECT_EQ(names.Restore(Chunk(kLogin) + " " + Chunk(kHome)), Chunk(kLogin) + " scripts/Home.lua") << malformed;
    }
    // Its last line may have been cut short.
    EXPECT_EQ(ChunkNames(home + kLogin + "\tscripts/Login.lua").Restore(Chunk(kLogin)), Chunk(kLogin));
}

TEST(ChunkNames, AreReadFromBesideTheArchiveIfTheListCanBeRead) {
    const test::TempDir folder;
    folder.Write("app.zip.names", std::string(kLogin) + "\tscripts/Login.lua\n");
    // Writing a file inside it makes the list's own name a folder, so the path exists but cannot
    // be read as a list.
    folder.Write("unreadable.zip.names/inside", "a folder in the list's place");
    const std::string text = Chunk(kLogin) + ":1: x";
    EXPECT_EQ(ChunkNames::Beside(folder.Path("app.zip")).Restore(text), "scripts/Login.lua:1: x");
    // No list, an unreadable one and an empty archive path all give names that leave the text
    // alone.
    for (const std::string& archive : {folder.Path("other.zip"), folder.Path("unreadable.zip"), std::string()})
        EXPECT_EQ(ChunkNames::Beside(archive).Restore(text), text) << archive;
}

}  // namespace
}  // namespace tavimor::launcher
