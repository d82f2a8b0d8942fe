/*
 * A combo skill table with ids out of order and a gap is loaded, and the buffer built from it must
 * tell which lists contain a given hero.
 */
#include "core/table_buffer.h"

#include <gmock/gmock.h>

#include "core/game_tables.h"

namespace tavimor {
namespace {

TEST(TableBuffer, ListsGoByIdAndCloseUpOverGaps) {
    constexpr int kHeroesColumn = 14;
    std::string types = "INT";
    for (int column = 1; column <= kHeroesColumn; ++column) types += "\tSTRING";
    std::string text = "##id\n" + types + "\n";
    // In order of id the lists are 0 with "5|7", 2 with "5" and 3 with "7|7", at positions 0, 1
    // and 2. The repeated 7 gives position 2 once, and id 4 adds no position.
    for (const auto& [id, heroes] : {std::pair("3", "7|7"), {"0", "5|7"}, {"2", "5"}, {"4", "7"}}) {
        text += id;
        for (int column = 1; column < kHeroesColumn; ++column) text += "\tx";
        text += std::string("\t") + heroes + "\n";
    }
    ASSERT_TRUE(CGameTableManager::SharedManager()->Load(Table::ComboSkills, text));

    CGameTableBuffer& buffer = CGameTableBuffer::Instance();
    EXPECT_THAT(buffer.ListsWith(7), testing::IsEmpty());
    buffer.Init();
    // A second Init must rebuild the lists, not add them again.
    buffer.Init();
    EXPECT_THAT(buffer.ListsWith(7), testing::ElementsAre(0, 2));
}

}  // namespace
}  // namespace tavimor
