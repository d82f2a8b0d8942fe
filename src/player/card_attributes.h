#pragma once

#include <optional>

#include "player/cards.h"

// A card's combat attributes. Players compare these with the server's, so the formulas keep to its order of operations
// and to 32-bit floats. A card whose table rows are missing has 0.
namespace tavimor {

// What a formula takes into account. The defaults give the card's own values.
struct AttributeOptions {
    AttributePoints extra{};
    int32_t levelAdd = 0;        // ignored for a card at its maximum level
    bool useTotalPoint = false;  // adds the treasures' points
    bool noPoints = false;
    bool usePostBonus = false;   // for hp and attack; the defences always have it
    int32_t breachOverride = 0;  // for hp and attack, unless 0
};

// With everything that the player has but equipment.
inline constexpr AttributeOptions kFullDepth{.useTotalPoint = true, .usePostBonus = true};

int32_t CalcHpMax(const sCardData& card, const AttributeOptions& options = {});
int32_t CalcAttachPower(const sCardData& card, const AttributeOptions& options = {});
int32_t CalcDefense(const sCardData& card, const AttributeOptions& options = {});
int32_t CalcMegiclDefense(const sCardData& card, const AttributeOptions& options = {});
int32_t CalcCelerity(const sCardData& card, const AttributeOptions& options = {});
int32_t CalcCriticalRate(const sCardData& card);
int32_t CalcHitRate(const sCardData& card);
int32_t CalcDodgeRate(const sCardData& card);

// The card's own points of a type, the extra ones and the treasures'.
int32_t GetTotalPoint(const sCardData& card, PointType type, const AttributePoints& extra = {});

// Rough figures from the tables alone, without points or bonuses. They are cut off, not rounded.
int32_t CalcHpMax_Base(const sCardData& card);
int32_t CalcAttachPower_Base(const sCardData& card);
int32_t CalcDefense_Base(const sCardData& card);
// Values as they would be for that template, or 0 for one that the card table lacks. Hp and attack do not change
// with the quality.
int32_t CalcQualityUp_HpMax(int32_t templateId, int32_t hp);
int32_t CalcQualityUp_AttackPower(int32_t templateId, int32_t attack);
int32_t CalcQualityUp_Defend(int32_t templateId, int32_t defense);

// What the screen promises for an evolution: no treasures and no breach modulus.
struct EvolvedAttributes {
    int32_t hp;
    int32_t attack;
};
std::optional<EvolvedAttributes> PreviewEvolution(const sCardData& card);
// The card table's row for what the card evolves into.
TableRow EvolvedRow(const sCardData& card);

enum class AttackKind { None, Physical, Magic };
AttackKind AttackKindOf(TableRow cardRow);

// The entry of a "ByStage" list: 0 for a stage that it lacks, nothing when the list is empty.
std::optional<int32_t> ValueForStage(TableRow cardRow, Column column, int32_t stage);
int32_t GetMaxLevelByCardInfo(const sCardData& card);
// Whether the player has a card of that template at its stage's maximum level.
bool IsCardReachedMaxLv(int32_t templateId);

int32_t RoundAttribute(float value);

}  // namespace tavimor
