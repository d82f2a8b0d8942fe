/*
 * Plants key material in a small game folder, packs the folder and compares the refusals word for
 * word. The fixture installs a key set with known seeds and formats it as key file text, which the
 * tests cut, re-encode or compress into the game. PackGame is given only two paths, so the keys
 * have to be installed before a test packs.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "base/text_encoding.h"
#include "crypto/key_file.h"
#include "packed_game.h"

namespace tavimor::test {
namespace {

// The lines of a refused pack, without the game folder's path; none for a pack that went through.
std::vector<std::string> FaultsOfPack(const TempDir& game) {
    const TempDir output;
    try {
        pack::PackGame(game.Path(), output.Path("app.zip"));
    } catch (const pack::PackError& error) {
        std::vector<std::string> lines;
        // Each fault is taken to begin with the folder's path, which is cut off by length without
        // being compared.
        for (const std::string& line : error.faults) lines.push_back(line.substr(game.Path().size()));
        return lines;
    }
    return {};
}

// Puts a byte order mark first and a zero byte beside each char, so it is right for ASCII alone:
// "A" in big-endian becomes FE FF 00 41.
std::string Utf16(std::string_view text, bool bigEndian) {
    std::string wide = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : text) wide += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return wide;
}

// Keys whose seeds are one long number, which is looked for alone, and short ones, which are too common to be.
KeySet KeysWithKnownSeeds() {
    KeySet keys = WholeKeys();
    // The tests spell these three numbers out in the files they plant, so a change here has to be
    // made there too.
    keys.plainScriptSeed = 1'234'567'890;
    keys.scriptSeed = 77;
    keys.tableSeed = 4'321;
    return keys;
}

class KeySecrets : public testing::Test {
protected:
    KeySecrets() {
        InstallKeys(KeysWithKnownSeeds());
        keyFile = FormatKeyFile(*InstalledKeys());
        WriteSmallestGame(game);
    }

    // Counts rows from 0, where the refusals count from 1: Row(&KeySet::aes, 1) is "row 2". The
    // row has to exist: once find meets no newline, npos + 1 is 0 and the count starts over at the
    // first line.
    std::string Row(KeyTable KeySet::*table, int row) const {
        const std::string rows = FormatKeyRows(*InstalledKeys().*table);
        size_t start = 0;
        for (int skipped = 0; skipped < row; ++skipped) start = rows.find('\n', start) + 1;
        return rows.substr(start, rows.find('\n', start) - start);
    }

    // A failed command fails the test, but ASSERT_EQ returns from Run alone, so the calling test
    // still goes on.
    void Run(const std::string& command) const {
        ASSERT_EQ(std::system(("cd '" + game.Path() + "' && " + command).c_str()), 0) << command;
    }

    std::string keyFile;
    TempDir game;
};

constexpr std::string_view kShips = ", so it would ship in the archive to every player";

// Each way of leaving a secret in the game folder is refused, naming the file and the secret.
TEST_F(KeySecrets, ASecretInAnyFormIsRefusedNamingTheFileAndTheSecret) {
    const std::string aes2 = Row(&KeySet::aes, 1);
    const ByteView rawRc4 = (*InstalledKeys()).rc4.rows[2];
    const ByteView rawAes = (*InstalledKeys()).aes.rows[0];
    const ByteView rawPackage = (*InstalledKeys()).package2.rows[3];
    std::string lowerHex = ToHex((*InstalledKeys()).des3.rows[1]);
    // Goes from the back so that an insertion doesn't shift the offsets still to come: "a1b2c3"
    // becomes "a1b2 c3", then "a1 b2 c3".
    for (size_t at = lowerHex.size() - 2; at > 0; at -= 2) lowerHex.insert(at, " ");
    struct Case {
        std::string file;
        std::string content;
        std::string holds;
    };
    // A file with many secrets still gets one line: half of the key file is named by its first
    // seed, and the big-endian copy, cut to begin at the first table, by row 1 of aesKey.
    const Case kCases[] = {
        {"files/half.txt", keyFile.substr(0, keyFile.size() / 2), "the seed plainScriptSeed"},
        {"scripts/Window.lua", "-- " + aes2 + "\nfunction Window_Init() end\n", "row 2 of the key table aesKey"},
        {"files/notes.txt", "keep scriptSeed = 77 for later\n", "the seed scriptSeed"},
        {"files/seed.txt", "seed: 1234567890\n", "the seed plainScriptSeed"},
        {"files/dump.txt", "des: " + lowerHex + "\n", "row 2 of the key table desKey3"},
        {"files/keys16.txt", Utf16(keyFile, false), "the seed plainScriptSeed"},
        {"files/keys16be.txt", Utf16(keyFile.substr(keyFile.find('[')), true), "row 1 of the key table aesKey"},
        {"files/rc4.bin", "\x89PNG" + std::string(AsText(rawRc4)) + "tail", "row 3 of the key table rc4Key"},
        {"files/aes.bin", std::string(AsText(rawAes)), "row 1 of the key table aesKey"},
        {"assets/package.bin", "\1\2" + std::string(AsText(rawPackage)), "row 4 of the key table PackageKey2"},
    };
    for (const Case& test : kCases) {
        // Written anew for each case, since a case may replace one of the game's own files, which
        // the removal below then deletes.
        WriteSmallestGame(game);
        game.Write(test.file, test.content);
        EXPECT_THAT(FaultsOfPack(game), testing::ElementsAre(test.file + ": holds " + test.holds + " of the key file" +
                                                             std::string(kShips)))
            << test.file;
        std::filesystem::remove(game.Path(test.file));
    }
}

// A key file reads as one however its lines are spaced and in whichever order its parts come, and a copy of it is
// named as one.
TEST_F(KeySecrets, AKeyFileWrittenOtherwiseReadsAsOne) {
    std::string indented = "\n  \r\n";
    // Ends only because the key file's last character is a newline, which brings start to size();
    // otherwise npos + 1 would send it back to 0.
    for (size_t start = 0; start < keyFile.size(); start = keyFile.find('\n', start) + 1)
        indented += "\t" + keyFile.substr(start, keyFile.find('\n', start) - start) + " \r\n";
    const size_t tables = keyFile.find('[');
    const size_t seeds = keyFile.find('\n') + 1;
    // The last two leave out the key file's first line, and the last also puts the tables before
    // the seeds.
    const std::pair<std::string, std::string> kCases[] = {
        {"files/marked.txt", std::string(kUtf8ByteOrderMark) + keyFile},
        {"files/indented.txt", indented},
        {"files/seeds.txt", keyFile.substr(seeds)},
        {"files/tables.txt", keyFile.substr(tables) + keyFile.substr(seeds, tables - seeds)},
    };
    for (const auto& [file, content] : kCases) {
        WriteSmallestGame(game);
        game.Write(file, content);
        EXPECT_THAT(FaultsOfPack(game), testing::ElementsAre(file + ": reads as a key file" + std::string(kShips)))
            << file;
        std::filesystem::remove(game.Path(file));
    }
}

TEST_F(KeySecrets, ASecretInsideAZipOrGzipIsRefusedNamingTheMember) {
    game.Write("old/keys.txt", keyFile.substr(keyFile.find("[desKey1]")));
    // The order counts: gzip without -c replaces keys.txt by keys.txt.gz, so old.zip is made
    // before it and nested.zip after. Removing old leaves the secret in the archives alone.
    Run("gzip -c old/keys.txt >assets/keys.txt.gz && cd old && zip -q ../assets/old.zip keys.txt && "
        "gzip keys.txt && zip -q ../assets/nested.zip keys.txt.gz && cd .. && rm -r old");
    EXPECT_THAT(FaultsOfPack(game),
                testing::UnorderedElementsAre(
                    "assets/keys.txt.gz: holds row 1 of the key table desKey1 of the key file, once its gzip stream "
                    "is unpacked" +
                        std::string(kShips),
                    "assets/old.zip: holds row 1 of the key table desKey1 of the key file in its member keys.txt" +
                        std::string(kShips),
                    "assets/nested.zip: holds row 1 of the key table desKey1 of the key file in its member "
                    "keys.txt.gz, once its gzip stream is unpacked" +
                        std::string(kShips)));
}

// Short numbers, the names of the key file and its public exponent are anyone's; a seed of few digits is found only
// after its name, in one text with it.
TEST_F(KeySecrets, WhatIsNoSecretPacks) {
    // The long numbers are near misses of 1234567890: one differs in its last digit, the other
    // runs on by one.
    game.Write("files/numbers.txt", "77 4321 1234567891 12345678901 tableSeed = 4322\n[aesKey]\nrsaExponent\n010001\n");
    game.Write("files/table.txt", "scriptSeed\t77\n");
    // The literal is split because \xC6 would otherwise take the digits 4321 into its escape.
    game.Write("files/parted.bin",
               "\x89PNG tableSeed = \xC6"
               "4321\n");
    EXPECT_THAT(FaultsOfPack(game), testing::IsEmpty());
}

}  // namespace
}  // namespace tavimor::test
