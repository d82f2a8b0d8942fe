/*
 * Prices level-ups from the level table and the player's credit and gold. StepFrom prices one
 * level; PlanLevels adds such steps together until it reaches the wanted level, a step is too dear
 * or a row is missing. Nothing is spent here.
 */
#include "player/card_levels.h"

#include <algorithm>
#include <iterator>

#include "base/numbers.h"
#include "core/tables/cards.h"
#include "player/user_data.h"

namespace tavimor {

// The level table has a column of credit for each experience type, then one of points for each.
std::optional<LevelStep> StepFrom(const sCardData& card, int32_t level) {
    static constexpr Column kCredit[] = {kCardLevels["credit1"], kCardLevels["credit2"], kCardLevels["credit3"],
                                         kCardLevels["credit4"]};
    static constexpr Column kPoints[] = {kCardLevels["points1"], kCardLevels["points2"], kCardLevels["points3"],
                                         kCardLevels["points4"]};
    constexpr int32_t kGoldPerLevel = 100;
    const int32_t type = card.Row().Int(kCards["exp_type"]);
    const TableRow row = FindRow(Table::CardLevels, level);
    // The type counts from 1 and picks both columns, so type 3 reads credit3 and points3.
    if (!row || type < 1 || type > std::ssize(kCredit)) return std::nullopt;
    return LevelStep{row.Int(kCredit[type - 1]), WrappingMul(level, kGoldPerLevel), row.Int(kPoints[type - 1])};
}

std::optional<LevelPlan> PlanLevels(const sCardData& card, int32_t lastLevel) {
    const std::optional<LevelStep> first = StepFrom(card, card.level);
    if (!first) return std::nullopt;
    const UserInfo& user = GetUserInfo();
    LevelPlan plan{card.level, std::max(first->credit, 0), first->gold, first->points};
    while (plan.level < lastLevel) {
        // From level 10 to 12, the first step already covers 10 to 11, so only the row of level 11
        // is added; the row of level 12 would pay for 13.
        if (++plan.level == lastLevel) break;
        const std::optional<LevelStep> step = StepFrom(card, plan.level);
        if (!step || plan.credit + step->credit > user.warCredit) break;
        if (plan.gold + step->gold > static_cast<uint32_t>(user.golds)) break;
        plan.credit += step->credit;
        plan.gold += step->gold;
        plan.points += step->points;
    }
    return plan;
}

}  // namespace tavimor
