#pragma once

#include <span>
#include <vector>

#include "player/player_data.h"
#include "protocol/items.h"

namespace tavimor {

// What the item used last has yielded.
struct OpenBoxInfo {
    int8_t boxKind = PktSC_AckUseExpendable::kNoReward;
    int32_t boxItemId = -1;
    int32_t boxCount = 0;
};

// The bag of expendable items. One item may fill several stacks.
class Items : public PlayerComponent {
public:
    static constexpr int32_t kStackSize = 999;
    // Far more than any bag shows, and few enough that all counts add up within 32 bits.
    static constexpr int32_t kMaxStacksPerItem = 1000;

    // Splits the totals into stacks and sorts those for display.
    void SetItems(std::span<const Expendable> totals);
    int32_t GetCountByType(int32_t itemId) const;
    // Takes one from the first stack of that item, ahead of the server's word.
    void RemoveStone(int32_t itemId);

    std::vector<Expendable> stackList;
    uint16_t itemBagSize = 0;
    OpenBoxInfo openBoxInfo;
};

void RequestExpendInfo();
void RequestItemCompose(int16_t composeId);
// A sale takes pairs of item id and count, a use one item id. Nothing is sent when the request cannot hold them.
void RequestUseExpendable(std::span<const int32_t> numbers, uint8_t mode);

}  // namespace tavimor
