#pragma once

#include <map>
#include <string>

#include "player/player_data.h"

namespace tavimor {

// What the account's documents remember of friends. No screen shows it, but it moves along when the account is bound.
class FriendSummaries : public PlayerComponent {
public:
    void ReadFriendInfoToFile();
    void WriteFriendInfoToFile() const;

private:
    struct sFriendData {
        int32_t templateId = -1;
        std::string name;
        uint32_t thirdValue = 0;
        int32_t fourthValue = 1;
    };

    std::map<int64_t, sFriendData> summaries_;
};

}  // namespace tavimor
