#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "pack/packer.h"
#include "support/files.h"
#include "support/whole_keys.h"

namespace tavimor::test {
namespace {

// A copy of the sample, each of whose files a case changes.
class GameReaders : public testing::Test {
protected:
    GameReaders() {
        InstallKeys(WholeKeys());
        std::filesystem::copy(SAMPLE_GAME, game.Path(), std::filesystem::copy_options::recursive);
    }

    std::string Original(const std::string& file) const { return *ReadTextFile(SAMPLE_GAME "/" + file); }
    void Prefix(const std::string& file, std::string_view start) const {
        game.Write(file, std::string(start) + Original(file));
    }
    void Cut(const std::string& file, size_t parts) const {
        const std::string whole = Original(file);
        game.Write(file, whole.substr(0, whole.size() / parts));
    }

    // The lines of the pack, without the game folder's path: its faults when refused, or else its notes.
    std::vector<std::string> LinesOfPack() const {
        const TempDir output;
        std::vector<std::string> lines;
        try {
            lines = pack::PackGame(game.Path(), output.Path("app.zip"));
        } catch (const pack::PackError& error) {
            lines = error.faults;
        }
        for (std::string& line : lines) line.erase(0, game.Path().size());
        return lines;
    }

    TempDir game;
};

// Each character as two bytes, the lower first.
std::string Utf16(std::string_view ascii) {
    std::string wide;
    for (const char c : ascii) wide += std::string{c, '\0'};
    return wide;
}

constexpr std::string_view kSaveAsUtf8 = ", which it reads in UTF-8 alone; save it as UTF-8";

// Each file of files/ or assets/ that the game fails on refuses the pack, naming the file and what to do.
TEST_F(GameReaders, WhatTheGameCannotReadIsRefused) {
    for (const char* file : {"files/cheer.plist", "files/knight_idle.sdp"}) Prefix(file, "\xFF\xFE");
    game.Write("files/digits.fnt", "\xFF\xFE" + Utf16(Original("files/digits.fnt")));
    Prefix("files/sparks.plist", "\xEF\xBB\xBF");
    Cut("files/button.png", 2);
    Cut("files/title.png", 3);
    game.Write("files/band.png", "GIF89a\1\0\1\0\0\0\0;");
    Cut("files/tap.wav", Original("files/tap.wav").size() / 30);
    game.Write("files/hit.wav", "ID3\3\0\0\0\0\0\0" + std::string(64, '\0'));
    game.Write("files/valley.jpg", "\xFF\xD8\xFF\xE0\0\x10JFIF");
    Cut("assets/Default-568h@2x.png", 2);
    EXPECT_THAT(
        LinesOfPack(),
        testing::UnorderedElementsAre(
            "files/cheer.plist:1: begins with FF FE, the mark of UTF-16, so the game cannot read it as a property "
            "list" +
                std::string(kSaveAsUtf8),
            "files/digits.fnt:1: begins with FF FE, the mark of UTF-16, so the game cannot read it as a bitmap font" +
                std::string(kSaveAsUtf8),
            "files/knight_idle.sdp:1: begins with FF FE, the mark of UTF-16, so the game cannot read it as a "
            "skeleton" +
                std::string(kSaveAsUtf8),
            "files/sparks.plist:1: begins with a byte order mark (EF BB BF), which the game's reader of property "
            "lists does not take, so it says that this is not a property list; save it as UTF-8 without one",
            "files/button.png: the game cannot decode this picture (it says \"Cannot decode button.png\"): it is cut "
            "short or damaged; save it again",
            "files/title.png: the game cannot decode this picture (it says \"Cannot decode title.png\"): it is cut "
            "short or damaged; save it again",
            "files/band.png: the game cannot decode this picture (it says \"Cannot decode band.png\"): it is a GIF "
            "picture, where the game decodes PNG and JPEG alone; save it as PNG",
            "files/valley.jpg: the game cannot decode this picture (it says \"Cannot decode valley.jpg\"): it is cut "
            "short or damaged; save it again",
            "assets/Default-568h@2x.png: the game cannot decode this picture (it says \"Cannot decode "
            "Default-568h@2x.png\"): it is cut short or damaged; save it again",
            "files/tap.wav: the game cannot play this sound (it says \"Cannot play the effect tap.wav\"): it is cut "
            "short or damaged; save it again",
            "files/hit.wav: the game cannot play this sound (it says \"Cannot play the effect hit.wav\"): it is an "
            "MP3 sound; save it as WAV"));
}

// A mark that the font's reader takes for part of the first line hides that line; the game draws the font all the
// same, so the pack goes through with a note. A skeleton's reader takes the mark of UTF-8.
TEST_F(GameReaders, WhatTheGameMisreadsIsNoted) {
    const std::pair<std::string_view, std::string> kMarks[] = {{"\xEF\xBB\xBF", "a byte order mark (EF BB BF)"},
                                                               {"\xFF\xFE", "FF FE, the mark of UTF-16"}};
    Prefix("files/knight_idle.sdp", "\xEF\xBB\xBF");
    for (const auto& [mark, said] : kMarks) {
        Prefix("files/digits.fnt", mark);
        EXPECT_THAT(LinesOfPack(),
                    testing::ElementsAre("files/digits.fnt:1: begins with " + said +
                                         ", so the game does not read this line, and takes the font's line height for "
                                         "0 in place of 52, which draws its characters out of place; save it as UTF-8" +
                                         (mark.size() == 3 ? " without one" : "")));
    }
}

}  // namespace
}  // namespace tavimor::test
