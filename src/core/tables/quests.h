#pragma once

namespace tavimor {

// The lists are separated by "|". A reward list of "-1" is none.
enum class QuestColumn {
    TaskType = 1,
    Name,
    Description,
    Text4,
    Text5,
    Prerequisite,
    Condition,
    Parameters,
    Value9,
    Value10,
    Diamonds,
    Gold,
    RewardList2,
    RewardCards,
    RewardItems,
    WarCredit = 17,
    PeerageValue,
    RewardList6 = 23
};

enum class ActiveTaskColumn { Value1 = 1, Text2, Text3, Text5 = 5, Value7 = 7, Value8 };

}  // namespace tavimor
