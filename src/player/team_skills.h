#pragma once

#include <cstdint>
#include <vector>

#include "core/game_tables.h"

// The skills that depend on who else is in the team.
namespace tavimor {

// The captain's bonus, which grows with the number of members who carry the same skill.
int32_t GetCaptainSkillPercent(int32_t team);

// Both send nothing for an index without a card.
void RequestCaptainLearnSkill(int32_t cardIndex);
void ResetCaptainLearnSkill(int32_t cardIndex, int32_t value);

// The combo skills in which a combo id takes part, each as often as it lists that id.
std::vector<TableRow> GetCardComboSkill(int32_t comboId);
// Positions in CGameTableBuffer, so none while that is unfilled.
std::vector<int32_t> GetHeroComboSkill(int32_t comboId);
bool CardIsSameComboSkillIdWithTeam(int32_t comboId, int32_t team, bool skipCaptain);
bool IsComboComplete(TableRow combo, int32_t team);
// The card's template id, then for each other member of the combo the template that matches its quality best.
std::vector<int32_t> ComboPartners(TableRow combo, TableRow card);

}  // namespace tavimor
