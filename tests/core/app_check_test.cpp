#include "core/app_check.h"

#include "resources/packed_game.h"

namespace tavimor::test {
namespace {

// A game whose one script is a logic script, with GBK text in it and in a table, packed under keys and then checked
// under others. The window has no layout, so that the game runs no script of its own.
class AppCheck : public PackedGame {
protected:
    AppCheck() {
        source.Write("tables/ui.tsv", "##id\tlayout\twideLayout\tscript\nINT\tSTRING\tSTRING\tSTRING\n1\t\t\t\n");
        source.Write("tables/cards.tsv", "##id\tname\nINT\tSTRING\n7\t中文名字\n");
        source.Write("tables/logicScript.tsv", "##id\tscript\nINT\tSTRING\n1\tRules\n");
        source.Write("scripts/Rules.lua", "Rules = { name = '规则' }\n");
        pack::PackGame(source.Path(), archive);
    }

    // A seed that selects the AES row `shift` rows after the one that `seed` selects.
    int32_t Shifted(int32_t seed, int shift) const {
        const int rows = static_cast<int>(packed.aes.rows.size());
        return (packed.aes.IndexOf(seed) + shift) % rows + rows;
    }

    const KeySet packed = *InstalledKeys();
};

TEST_F(AppCheck, RefusesKeysWhoseTableOrScriptSeedSelectsAnotherRow) {
    const struct {
        const char* change;
        int32_t KeySet::*seed;
        int shift;
        AppFault fault;
    } kCases[] = {
        {"the tables' seed, to the same row by another number", &KeySet::tableSeed, 0, AppFault::None},
        {"the tables' seed, to another row", &KeySet::tableSeed, 1, AppFault::WrongTableKeys},
        {"the tables' seed, to a row two on", &KeySet::tableSeed, 2, AppFault::WrongTableKeys},
        {"the scripts' seed, to another row", &KeySet::scriptSeed, 1, AppFault::WrongScriptKeys},
        {"the scripts' seed, to the same row by another number", &KeySet::scriptSeed, 0, AppFault::None},
        {"the plain scripts' seed, which nothing packed uses", &KeySet::plainScriptSeed, 1, AppFault::None},
    };
    EXPECT_EQ(CheckAppArchive(archive), AppFault::None);
    for (const auto& [change, seed, shift, fault] : kCases) {
        SCOPED_TRACE(change);
        KeySet keys = packed;
        keys.*seed = Shifted(packed.*seed, shift);
        InstallKeys(keys);
        EXPECT_EQ(CheckAppArchive(archive), fault);
        // Nothing of the game has run.
        EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace tavimor::test
