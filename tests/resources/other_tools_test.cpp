#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/system/files.h"
#include "packed_game.h"

namespace tavimor::test {
namespace {

using OtherTools = PackedGame;
using testing::ElementsAre;

// The notes of a pack that goes through, without the game folder's path.
std::vector<std::string> NotesOfPack(const TempDir& game) {
    const TempDir output;
    std::vector<std::string> notes;
    for (const std::string& note : pack::PackGame(game.Path(), output.Path("app.zip"))) {
        // The smallest game lacks columns that do not matter here.
        if (note.find("is not in the file") == std::string::npos) notes.push_back(note.substr(game.Path().size()));
    }
    return notes;
}

constexpr std::string_view kLeftOut = "; it is left out of the archive, as the game never reads it";

// What a desktop or an editor leaves beside the game's files is noted once and never reaches a player; a file of the
// same kind that the game's own name only resembles ships. Hidden ones, or in a hidden folder, are left out unsaid.
TEST_F(OtherTools, WhatSystemsAndEditorsLeaveIsLeftOutWithANote) {
    source.Write("files/Thumbs.db", "cache");
    source.Write("files/.cache/Thumbs.db", "cache");
    source.Write("files/.cache/icons/desktop.ini", "[.ShellClassInfo]\n");
    source.Write("scripts/.Window.lua~", "-- old\n");
    source.Write("files/icons/desktop.ini", "[.ShellClassInfo]\n");
    source.Write("files/Window.xml~", "<UIWindow/>\n");
    source.Write("scripts/Window.lua~", "-- old\n");
    source.Write("assets/THUMBS.DB", "cache");
    source.Write("files/my_thumbs.db", "kept");
    EXPECT_THAT(
        NotesOfPack(source),
        ElementsAre(
            "assets/THUMBS.DB: is a cache of small pictures that Windows leaves beside pictures" +
                std::string(kLeftOut),
            "files/Thumbs.db: is a cache of small pictures that Windows leaves beside pictures" + std::string(kLeftOut),
            "files/Window.xml~: is a backup that an editor leaves beside the file that it saves" +
                std::string(kLeftOut),
            "files/icons/desktop.ini: holds a folder's settings, which Windows leaves in it" + std::string(kLeftOut),
            "scripts/Window.lua~: is a backup that an editor leaves beside the file that it saves" +
                std::string(kLeftOut)));
    Launch();
    EXPECT_FALSE(engine::Files::shared().read("Thumbs.db"));
    EXPECT_FALSE(engine::Files::shared().read("Window.xml~"));
    EXPECT_EQ(Read("my_thumbs.db"), "kept");
}

// A source of another tool ships, so it is noted, unless a text of the game names it and so may read it.
TEST_F(OtherTools, ASourceOfAnotherToolThatNothingNamesIsNoted) {
    source.Write("files/source/title.psd", "8BPS");
    source.Write("files/design/Cards.XLSX", "PK");
    source.Write("files/named.psd", "8BPS");
    source.Write("files/readme.txt", "the layers are in named.psd\n");
    const std::string kShips =
        ", which nothing of the game names; it ships in the archive all the same, so leave it "
        "out of the game folder";
    EXPECT_THAT(NotesOfPack(source),
                ElementsAre("files/design/Cards.XLSX: is a spreadsheet (the game reads tables as text, from "
                            "tables/)" +
                                kShips,
                            "files/source/title.psd: is the layered source of a picture" + kShips));
}

// The game never reads a comment, so one may hold what GBK lacks; a string, also one that holds "--", may not.
TEST_F(OtherTools, ACommentMayHoldWhatGbkLacks) {
    source.Write("scripts/Window.lua",
                 "-- 🎉 done\n--[[ 😀\nmore 😀 ]] function Window_Init() end\nfunction Window_OnShow() end\n"
                 "function Window_OnClose() end\nfunction Window_OnEvent() end --[==[ 😀 ]==]\n");
    source.Write("files/mod.lua", "local t = 1 -- 🎉\nreturn t\n");
    EXPECT_THAT(NotesOfPack(source), testing::IsEmpty());
    const std::pair<std::string, int> kRefused[] = {
        {"-- fine 🎉\nreturn '🎉'\n", 2}, {"return \"-- 🎉\"\n", 1}, {"return [[\n🎉 ]]\n", 2}};
    for (const auto& [script, line] : kRefused) {
        source.Write("files/bad.lua", script);
        try {
            NotesOfPack(source);
            ADD_FAILURE() << script;
        } catch (const pack::PackError& error) {
            EXPECT_THAT(error.faults,
                        ElementsAre(fmt::format("{}:{}: the line holds \"🎉\" (U+1F389), a character that GBK lacks",
                                                source.Path("files/bad.lua"), line)));
        }
    }
}

}  // namespace
}  // namespace tavimor::test
