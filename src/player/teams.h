#pragma once

#include <span>
#include <vector>

#include "player/player_data.h"
#include "protocol/ids.h"

namespace tavimor {

struct sCardData;

// The captain first. An entry may be the empty id, or name a card that is gone.
using Team = std::vector<card_id_t>;

inline constexpr int32_t kPvETeam = 0;
inline constexpr int32_t kPvPTeam = 1;

// The cards that go into dungeons, and those that fight other players. Where they stand is in player/lineups.h.
class Teams : public PlayerComponent {
public:
    void Reset() override { *this = {}; }

    // Empty for a team that does not exist.
    std::span<const card_id_t> GetTeam(int32_t number) const;
    // The empty id unless the player owns the card at that position.
    card_id_t GetTeamMemberId(int32_t position, int32_t number) const;
    // Null outside the PvP team, for a gap, and for a card the player no longer owns.
    const sCardData* GetPvPTeamCardInfo(int32_t position) const;
    // Appends, whatever the slot; slot 0 empties the team first.
    void SetTeamMember(int32_t number, int32_t slot, card_id_t id);

    // By card index: in either team, or in the one given.
    bool CardIsTeamMember(int32_t index) const;
    bool CardIsTeamMember(int32_t index, int32_t number) const;
    // A card in both teams counts once.
    int32_t GetBattleTeamMemberNum() const;

    // The empty id is not added. Removing takes the first entry of the card.
    void AddTeamMember(card_id_t id);
    void RemoveTeamMember(card_id_t id);

    Team pveTeam;
    Team pvpTeam;
    int32_t nowTeamId = kPvETeam;
    Team teamMemberList;             // Scripts fill it; nothing reads it.
    int32_t pvpTeamCombatPower = 0;  // as the scripts work it out
};

void RequestTeamInfo();
void RequestPvPTeamInfo();
void RequestMsgSaveCurTeam(int32_t number);

// These two change the team at once. A slot is a card index, or -1 for none; with any other number, or too few of
// them, nothing changes and nothing is sent.
// The numbers: one that is not used, the current team, then groups of a team number and five slots.
void RequestMsgTeamCard(std::span<const int32_t> numbers);
void RequestPvPTeamCard(std::span<const int32_t> indexes);

}  // namespace tavimor
