#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "player/display_order.h"
#include "player/player_data.h"
#include "protocol/arena.h"

namespace tavimor {

// The records below are what the screens read of battlefields, marks to exchange and cards locked for the arena. No
// answer of the server carries them, so they hold what the reset leaves unless the operations that change them are
// called.

// One fight on a battlefield. The time is seconds since 1970.
struct sArenaBattlefieldReportInfo {
    int32_t value1 = 0;
    std::string name;
    int32_t value2 = 0;
    uint32_t value3 = 0;
    uint64_t value4 = 0;
    uint32_t time = 0;
};

struct sArenaDifficultyInfo {
    int8_t key = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
};

struct sArenaBattlefieldInfo {
    std::array<uint32_t, 5> values{};  // the first is the battlefield's type
    std::array<card_id_t, kLineupSize> team;
    std::vector<sArenaBattlefieldReportInfo> reports;
    std::vector<sArenaDifficultyInfo> difficulties;
};

struct sArenarInfo {
    // Keeps value 1.
    void reset();

    std::array<uint32_t, 14> values{};
    std::vector<sArenaBattlefieldInfo> battlefields;
};

struct sArenaMarkExchangeItemInfo {
    int32_t markItemId = 0;
    int32_t markState = 0;
    int32_t markValue = 0;
    std::string markName;
    std::string markText;
    uint32_t markOrderKey = 0;  // of the display order
    uint32_t markExtra = 0;
};

// The ranked ladder of players against players.
class Arena : public PlayerComponent {
public:
    // The opponents, the ranking and the lucky lists stay until the next answer.
    void Reset() override;

    // Null outside the lists.
    const sArenaBattlefieldInfo* GetArenaBattlefieldInfo(int32_t battlefield) const;
    const sArenaBattlefieldReportInfo* GetArenaBattlefieldReportInfo(int32_t battlefield, int32_t report) const;
    const card_id_t* GetArenaBattlefieldTeamMember(int32_t battlefield, int32_t member) const;

    void PushArenaMarkExchangeItemInfo(const sArenaMarkExchangeItemInfo& item) { markItems_.push_back(item); }
    int32_t GetArenaMarkExchangeItemInfoNum() const { return CountOf(markItems_); }
    const sArenaMarkExchangeItemInfo* GetArenaMarkExchangeItemInfo(int32_t index) const;
    // Ignores an unknown item.
    void SetArenaMarkExchangeItemState(int32_t index, int32_t state);
    // By rising key; an item whose key an earlier one has is not shown.
    void ArenaMarkExchangeItemInfoOrder();
    // The item index shown at a position, or -1.
    int32_t GetArenaMarkExchangeItemInfoOrder(int32_t position) const { return markOrder_.IndexAt(position); }
    void ClearArenaMarkExchangeItemInfo();

    bool ArenaCardIsLock(card_id_t card) const { return lockedCards_.contains(card.toInt64()); }
    void AddArenaLockCard(card_id_t card) { lockedCards_.insert(card.toInt64()); }
    void ClearArenaLockCardInfo() { lockedCards_.clear(); }

    std::vector<ArenaUserBaseInfo> opponents;
    std::vector<ArenaRankUserInfo> ranking;
    // Always of one length.
    std::vector<ArenaLuckyUser> lastLuckyList;
    std::vector<ArenaLuckyUser> currentLuckyList;

    // What the player's present rank is worth.
    int32_t rankHonor = 0;
    int32_t rankGold = 0;
    int32_t gainedHonor = 0;  // in the last fight

    sArenarInfo info;

private:
    std::vector<sArenaMarkExchangeItemInfo> markItems_;
    DisplayOrder markOrder_;
    std::set<int64_t> lockedCards_;
};

// Sends nothing while there are no opponents.
void StartArenaPvP(int32_t opponentIndex);

}  // namespace tavimor
