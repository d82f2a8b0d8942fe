// That the search finds the secrets of the keys in a text however it is written, and the same however the text is
// split into blocks.
#include "pack/secret_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tavimor::pack {
namespace {

using namespace std::literals;

// A row of each kind and seeds long and short: the long one stands alone, the short ones only after their names.
KeySet Keys() {
    KeySet keys;
    keys.aes.rows = {{0x3A, 0x91, 0x5C, 0xE2, 0x07, 0xB4, 0x6D, 0xF8, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}};
    keys.rsaN.rows = {ToBytes("0123456789abcdeffedcba9876543210")};
    keys.package2.rows = {{'9', '8', '7', '6', '5', '4', '3', '2', '1', 0, 0, 0}};
    keys.plainScriptSeed = 1'234'567'890;
    keys.scriptSeed = 77;
    keys.tableSeed = 4'321;
    keys.packageKeyNumber = 300;
    return keys;
}

const SecretNeedles& Needles() {
    static const SecretNeedles needles(Keys());
    return needles;
}

// The name of the secret found in the blocks, in turn, or "" for none.
std::string Found(const std::vector<std::string_view>& blocks) {
    SecretSearch search(Needles());
    for (const std::string_view block : blocks) search.Feed(AsBytes(block));
    search.Finish();
    return search.Found() ? Needles().Name(*search.Found()) : "";
}

std::string Utf16(std::string_view text, bool bigEndian) {
    std::string wide;
    for (const char c : text) wide += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return wide;
}

// Text around each case, long enough for the search to take blocks of it at once, which holds no secret.
constexpr std::string_view kBefore = "-- notes of the tools, which keep no keys at all;\nlocal note = 'kept'\n";
constexpr std::string_view kAfter = "\n-- end of the notes, as the tools left them for the next run --\n";

TEST(SecretSearch, FindsEachSecretHoweverWrittenAndSplit) {
    const std::string aes = "row 1 of the key table aesKey";
    const std::string rsaN = "row 1 of the key table rsaKeyN";
    const std::string package2 = "row 1 of the key table PackageKey2";
    const std::string plainScriptSeed = "the seed plainScriptSeed";
    const std::string scriptSeed = "the seed scriptSeed";
    const std::pair<std::string, std::string> kCases[] = {
        // The 8 bytes of a row in hex, in either case, spaced, with prefixes, and the number that a row of hex digits
        // holds.
        {"3a915ce207b46df8", aes},
        {"key: 3A 91 5C E2 07 B4 6D F8;", aes},
        {"{0x3a, 0x91, 0x5C, 0xE2,\n 0x07, 0xb4, 0x6d, 0xf8}", aes},
        {"9abcdef0 then 123456789ABCDEF0", aes},
        {"n = 0123456789ABCDEF", rsaN},
        {"3a915ce207b46df9", ""},
        {"3a915ce2q07b46df8", ""},
        {"3a915ce207b46df", ""},
        {"0y3a915ce207b46df8", aes},
        {"ffffffffffffffffffffffff3a915ce207b46df8", aes},
        {"3a915ce207b46d=f8", ""},
        // A seed after its name and "=", in any case and spacing.
        {"scriptSeed=77", scriptSeed},
        {"scriptSeed = 77;", scriptSeed},
        {"SCRIPTSEED =\t77", scriptSeed},
        {"tableSeed = 4321", "the seed tableSeed"},
        {"packageKeyNumber=300", "the seed packageKeyNumber"},
        {"scriptSeed = 78", ""},
        {"scriptSeed = 770", ""},
        {"scriptSeeds = 77", ""},
        {"scriptSeed : 77", ""},
        {"id = 77", ""},
        {"tableSeed = 43 21", ""},
        // A long number alone.
        {"1234567890", plainScriptSeed},
        {"id 987654321;", package2},
        {"12345678901", ""},
        {"234567890", ""},
        {"1234567891", ""},
        {"1111111111111111111111111111111111111234567890", ""},
        // A byte between that no text holds.
        {"12345\x80"
         "67890",
         ""},
        {"scriptSeed = \xC6 77", ""},
        {"3a915ce2\x01"
         "07b46df8",
         ""},
        // UTF-16 of both orders.
        {Utf16("scriptSeed = 77", false), scriptSeed},
        {Utf16("scriptSeed = 77", true), scriptSeed},
        {Utf16("1234567890", false), plainScriptSeed},
        {Utf16("1234567890", true), plainScriptSeed},
        {Utf16("3a915ce207b46df8", false), aes},
        {Utf16("3a915ce207b46df8", true), aes},
        {Utf16("scriptSeed = 78", false), ""},
        {Utf16("1234567891", true), ""},
    };
    for (const auto& [written, secret] : kCases) {
        const std::string text = std::string(kBefore) + written + std::string(kAfter);
        EXPECT_EQ(Found({text}), secret) << written;
        for (size_t at = 0; at <= text.size(); ++at) {
            const std::string_view whole = text;
            ASSERT_EQ(Found({whole.substr(0, at), whole.substr(at)}), secret) << written << " split at " << at;
        }
    }
}

// Random texts of the bytes that the lanes tell apart, with secrets planted and spoilt, find the same whole, byte by
// byte and in blocks of any size.
TEST(SecretSearch, FindsTheSameHoweverATextIsSplit) {
    static constexpr std::string_view kPlanted[] = {
        "3a915ce207b46df8",
        "3A 91 5C E2 07 B4 6D F8",
        "0x3a,0x91,0x5c,0xe2,0x07,0xb4,0x6d,0xf8",
        "123456789abcdef0",
        "0123456789abcdef",
        "fedcba9876543210",
        "scriptSeed = 77",
        "tableSeed=4321",
        "packageKeyNumber =  300",
        "scriptSeed = 12 77",
        "plainScriptSeed=1234567890",
        "1234567890",
        "987654321",
    };
    static constexpr std::string_view kWords[] = {"a",    "bench", "id", "name", "row",  "x",   "X", "0x", "Seed",
                                                  "fade", "cafe",  "=",  " = ",  "{",    "}",   ",", ";",  "'",
                                                  " ",    "  ",    "\t", "\n",   "\r\n", "-- ", "q"};
    std::mt19937 random(20240611);
    const auto below = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    const auto piece = [&] {
        switch (below(12)) {
            case 0: {
                std::string planted(kPlanted[below(std::size(kPlanted))]);
                if (below(2) == 0) {
                    constexpr std::string_view kSpoilers = "0159afAFxX =\t,g\0\x80"sv;
                    const char spoiler = kSpoilers[below(kSpoilers.size())];
                    const size_t at = below(planted.size());
                    if (below(2) == 0) {
                        planted[at] = spoiler;
                    } else {
                        planted.insert(at, 1, spoiler);
                    }
                }
                return below(4) == 0 ? Utf16(planted, below(2) == 0) : planted;
            }
            case 1:
            case 2: {
                std::string digits;
                for (size_t count = 1 + below(below(4) == 0 ? 48 : 12); count > 0; --count)
                    digits += static_cast<char>('0' + below(10));
                return digits;
            }
            case 3: {
                std::string hex;
                for (size_t count = 1 + below(24); count > 0; --count) hex += "0123456789abcdefABCDEF"[below(22)];
                return hex;
            }
            case 4: return std::string(1, "\0\x7F\x80\xC6\xFF\x01"[below(6)]);
            default: return std::string(kWords[below(std::size(kWords))]);
        }
    };
    int found = 0;
    constexpr int kTexts = 3000;
    for (int count = 0; count < kTexts; ++count) {
        std::string text;
        // Now and then a long run of text with no break, which the search takes in blocks.
        const size_t pieces = below(8) == 0 ? size_t{400} : below(120);
        for (size_t at = 0; at < pieces; ++at) {
            if (below(4) == 0) {
                text += piece();
            } else {
                text += std::string(kWords[below(std::size(kWords))]);
            }
        }
        const std::string_view whole = text;
        std::vector<std::string_view> bytes;
        for (size_t at = 0; at < whole.size(); ++at) bytes.push_back(whole.substr(at, 1));
        const std::string secret = Found(bytes);
        ASSERT_EQ(Found({whole}), secret) << text;
        for (int split = 0; split < 3; ++split) {
            std::vector<std::string_view> blocks;
            for (size_t at = 0; at < whole.size();) {
                const size_t size = std::min(whole.size() - at, 1 + below(split == 0 ? 8 : 100));
                blocks.push_back(whole.substr(at, size));
                at += size;
            }
            ASSERT_EQ(Found(blocks), secret) << text;
        }
        found += !secret.empty();
    }
    // Both ways come up often.
    EXPECT_GT(found, kTexts / 10);
    EXPECT_LT(found, kTexts * 9 / 10);
}

}  // namespace
}  // namespace tavimor::pack
