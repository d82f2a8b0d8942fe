/*
 * Checks two lists of elements, one with a fixed capacity and one that may outgrow its inline
 * room. Both are read through one helper, which gathers the values in iteration order.
 */
#include "base/inline_lists.h"

#include <gmock/gmock.h>

namespace tavimor {
namespace {

using testing::ElementsAre;

struct Slot {
    // Elements that resize() adds show this -1, so they can't be mistaken for the values stored
    // below.
    int value = -1;
};

std::vector<int> Values(const auto& list) {
    std::vector<int> values;
    for (const Slot& slot : list) values.push_back(slot.value);
    return values;
}

TEST(BoundedList, GrowsByFreshElementsWithinItsCapacity) {
    BoundedList<Slot, 3> list{{1}, {2}};
    list.push_back({3});
    EXPECT_THAT(Values(list), ElementsAre(1, 2, 3));
    list.resize(1);
    list.resize(3);  // what was dropped does not come back
    EXPECT_THAT(Values(list), ElementsAre(1, -1, -1));

    const BoundedList<Slot, 3> copy = list;
    list[0].value = 9;
    EXPECT_THAT(Values(copy), ElementsAre(1, -1, -1));

    EXPECT_DEATH(list.push_back({4}), "size_ < Capacity");
    EXPECT_DEATH(list.resize(4), "count <= Capacity");
    // The extra parentheses keep the commas of the list from splitting the macro's argument.
    EXPECT_DEATH((BoundedList<Slot, 1>{{1}, {2}}), "items.size\\(\\) <= Capacity");
}

TEST(SmallList, KeepsItsOrderWhenItOutgrowsItsInlineRoom) {
    SmallList<Slot, 2> list{{1}, {2}};
    list.push_back({3});
    list.push_back({4});
    EXPECT_THAT(Values(list), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(list.size(), 4);

    const SmallList<Slot, 2> copy = list;
    list[3].value = 9;
    EXPECT_THAT(Values(copy), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(Values(SmallList<Slot, 2>{}), ElementsAre());
}

}  // namespace
}  // namespace tavimor
