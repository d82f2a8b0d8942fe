/*
 * Computes a card's attributes from table rows, its level, its points and the player's post. Each
 * Formula names the columns for one attribute, and Calculate runs the shared steps: level part
 * plus points part, then post bonus and card factor, then the breach modulus, then rounding.
 * Celerity takes a shorter path of its own, and the rates are read straight from the card's row.
 * The evolution preview reuses the same steps with the evolved card's row for the level part.
 */
#include "player/card_attributes.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/number_list.h"
#include "core/tables/cards.h"
#include "core/tables/posts.h"
#include "core/tables/treasures.h"
#include "player/constants.h"
#include "player/treasures.h"
#include "player/user_data.h"

namespace tavimor {
namespace {

// Where an attribute's terms are found.
struct Formula {
    Column base;
    Column growth;
    PointType points = {};
    // Without this column the attribute gains nothing from points, and the point type is not used.
    std::optional<Column> perPoint = {};
    std::optional<Column> postBonus = {};
};

constexpr Formula kHp{kCards["hpbase"], kCards["hpadd_levelup"], PointType::Physical, kProfessions["hpPerPoint"],
                      kPosts["hpBonus"]};
constexpr Formula kPhysicalAttack{kCards["attackbase"], kCards["attackadd_levelup"], PointType::Force,
                                  kProfessions["physicalAttackPerPoint"], kPosts["physicalAttackBonus"]};
constexpr Formula kMagicAttack{kCards["attackbase"], kCards["attackadd_levelup"], PointType::Intelligence,
                               kProfessions["magicAttackPerPoint"], kPosts["magicAttackBonus"]};
// For cards whose profession is neither physical nor magic: level growth only, with no points and
// no post bonus.
constexpr Formula kPlainAttack{kCards["attackbase"], kCards["attackadd_levelup"]};
constexpr Formula kDefense{kCards["defendbase"], kCards["defenseGrowth"], PointType::Force,
                           kProfessions["defensePerPoint"], kPosts["defenseBonus"]};
constexpr Formula kMagicDefense{kCards["magic_defendbase"], kCards["magicDefenseGrowth"], PointType::Intelligence,
                                kProfessions["magicDefensePerPoint"], kPosts["magicDefenseBonus"]};
constexpr Formula kCelerity{kCards["celertiybase"], kCards["celerityGrowth"], PointType::Celerity,
                            kProfessions["celerityPerPoint"]};

const Formula& AttackFormula(const sCardData& card) {
    const AttackKind kind = AttackKindOf(card.Row());
    return kind == AttackKind::Physical ? kPhysicalAttack : kind == AttackKind::Magic ? kMagicAttack : kPlainAttack;
}

TableRow PostRow() { return FindRow(Table::Posts, static_cast<int32_t>(GetUserInfo().postId)); }

TableRow ProfessionRow(const sCardData& card) { return FindRow(Table::Professions, card.Row().Int(kCards["prof_id"])); }

// Treasures belong to the player, so every card gets the same.
int32_t TreasurePoints(PointType type) {
    // The sum is made anew on each call from the player's treasure list, so nothing has to be
    // refreshed when a treasure changes.
    const Treasures& treasures = Player<Treasures>();
    int32_t points = 0;
    for (const CimeliaInfo& treasure : treasures.cimeliaList) {
        if (FindRow(Table::Treasures, treasure.cimeliaId).Int(kTreasures["pointType"]) == static_cast<int32_t>(type))
            points = WrappingAdd(points, treasures.AttributePointsOf(treasure.cimeliaId));
    }
    return points;
}

int32_t OwnPoints(const sCardData& card, PointType type, const AttributePoints& extra) {
    return WrappingAdd(card.points.Of(type), extra.Of(type));
}

// Level 1 is the base value, so a level 10 card has nine steps of growth.
float Growth(TableRow row, const Formula& formula, int32_t level) {
    return row.Float(formula.growth) * static_cast<float>(WrappingSub(level, 1));
}

float FromLevel(TableRow row, const Formula& formula, int32_t level) {
    return row.Float(formula.base) + Growth(row, formula, level);
}

float FromPoints(const sCardData& card, const Formula& formula, const AttributeOptions& options = {}) {
    if (options.noPoints || !formula.perPoint) return 0;
    // Either function adds the extra points; GetTotalPoint also adds the treasures'.
    const int32_t points = (options.useTotalPoint ? GetTotalPoint : OwnPoints)(card, formula.points, options.extra);
    return static_cast<float>(points) * ProfessionRow(card).Float(*formula.perPoint);
}

// The bonus is a fraction on top of 1: a value of 200 with bonus 0.1 and factor 1.5 gives 200 *
// 1.1 * 1.5 = 330. Without a bonus column the card's factor still applies.
float Scaled(float value, const sCardData& card, std::optional<Column> postBonus) {
    const float bonus = postBonus ? PostRow().Float(*postBonus) : 0;
    return value * (bonus + 1) * card.Row().Float(kCards["attributeFactor"]);
}

// With base 100, growth 10, level 5 and 20 points worth 0.5 each, the sum is 140 + 10 = 150. A
// factor of 1, no bonus and a breach modulus of 1.2 then make it 180.
int32_t Calculate(const sCardData& card, const Formula& formula, const AttributeOptions& options) {
    if (!card.Row() || !PostRow()) return 0;
    // Only the present level is compared with the maximum, and that maximum follows the card's own
    // stage, not breachOverride. The raised level itself is not capped.
    const bool gainsLevels = options.levelAdd != 0 && card.level != GetMaxLevelByCardInfo(card);
    const int32_t level = gainsLevels ? WrappingAdd(card.level, options.levelAdd) : card.level;
    const int32_t stage = options.breachOverride != 0 ? options.breachOverride : card.breakPoint;
    const float sum = FromLevel(card.Row(), formula, level) + FromPoints(card, formula, options);
    const float scaled = Scaled(sum, card, options.usePostBonus ? formula.postBonus : std::nullopt);
    return RoundAttribute(scaled * Constants().GetBreachModulusByBreachPoint(stage));
}

AttributeOptions ForDefense(AttributeOptions options) {
    options.usePostBonus = true;
    // 0 makes Calculate use the card's own stage.
    options.breachOverride = 0;
    return options;
}

}  // namespace

int32_t CalcHpMax(const sCardData& card, const AttributeOptions& options) { return Calculate(card, kHp, options); }

int32_t CalcAttachPower(const sCardData& card, const AttributeOptions& options) {
    return Calculate(card, AttackFormula(card), options);
}

int32_t CalcDefense(const sCardData& card, const AttributeOptions& options) {
    return Calculate(card, kDefense, ForDefense(options));
}

int32_t CalcMegiclDefense(const sCardData& card, const AttributeOptions& options) {
    return Calculate(card, kMagicDefense, ForDefense(options));
}

// Needs no post row and applies neither the post bonus nor the card's factor. Of the options, only
// those about points have an effect; levelAdd and breachOverride are ignored.
int32_t CalcCelerity(const sCardData& card, const AttributeOptions& options) {
    if (!card.Row()) return 0;
    const float sum = FromLevel(card.Row(), kCelerity, card.level) + FromPoints(card, kCelerity, options);
    return RoundAttribute(sum * Constants().GetBreachModulusByBreachPoint(card.breakPoint));
}

int32_t CalcCriticalRate(const sCardData& card) { return card.Row().Int(kCards["criticalbase"]); }

// The profession's row only has to exist; the rate itself comes from the card's row.
int32_t CalcHitRate(const sCardData& card) { return ProfessionRow(card) ? card.Row().Int(kCards["hitbase"]) : 0; }

int32_t CalcDodgeRate(const sCardData& card) { return ProfessionRow(card) ? card.Row().Int(kCards["dodgebase"]) : 0; }

int32_t GetTotalPoint(const sCardData& card, PointType type, const AttributePoints& extra) {
    return WrappingAdd(OwnPoints(card, type, extra), TreasurePoints(type));
}

// Growth alone, without the base column: 12.5 a level at level 4 gives 37.5, cut to 37.
int32_t CalcHpMax_Base(const sCardData& card) { return SaturateTo(Growth(card.Row(), kHp, card.level)); }

int32_t CalcAttachPower_Base(const sCardData& card) {
    const Formula& formula = AttackFormula(card);
    // Adds the worth of a single point, whatever points the card has.
    const float onePoint = formula.perPoint ? ProfessionRow(card).Float(*formula.perPoint) : 0;
    return SaturateTo(Growth(card.Row(), formula, card.level) + onePoint);
}

int32_t CalcDefense_Base(const sCardData& card) {
    constexpr double kBaseDefense = 3.1;
    // The product is taken in double before the cut, because float rounding could move a result
    // across a whole number. A modulus of 2 gives 6.2, cut to 6.
    return SaturateTo(static_cast<double>(card.Row().Float(kCards["prof_modulus"])) * kBaseDefense);
}

int32_t CalcQualityUp_HpMax(int32_t templateId, int32_t hp) { return FindRow(Table::Cards, templateId) ? hp : 0; }

int32_t CalcQualityUp_AttackPower(int32_t templateId, int32_t attack) {
    return CalcQualityUp_HpMax(templateId, attack);
}

int32_t CalcQualityUp_Defend(int32_t templateId, int32_t defense) {
    // Unlike hp and attack, defense is scaled by the template's modulus: 100 at 1.25 becomes 125.
    return SaturateTo(static_cast<float>(defense) * FindRow(Table::Cards, templateId).Float(kCards["prof_modulus"]));
}

std::optional<EvolvedAttributes> PreviewEvolution(const sCardData& card) {
    const TableRow evolved = EvolvedRow(card);
    if (!evolved || !card.Row() || !ProfessionRow(card) || !PostRow()) return std::nullopt;
    const auto preview = [&](const Formula& formula, float fromPoints) {
        // Base and growth come from the evolved row, but the level, points and attribute factor
        // are those of the present card. The post bonus is always included.
        return RoundAttribute(Scaled(FromLevel(evolved, formula, card.level) + fromPoints, card, formula.postBonus));
    };
    const Formula& attack = AttackFormula(card);
    // The attack's points part is cut to a whole number before it is added, so 12.7 counts as 12;
    // the hp's part keeps its fraction.
    return EvolvedAttributes{.hp = preview(kHp, FromPoints(card, kHp)),
                             .attack = preview(attack, static_cast<float>(SaturateTo(FromPoints(card, attack))))};
}

TableRow EvolvedRow(const sCardData& card) {
    const TableRow evolution = FindRow(Table::CardEvolution, card.templateId);
    // A card without an evolution gives an empty row, which tests as false.
    return evolution ? FindRow(Table::Cards, evolution.Int(kCardEvolution["evolved_card_id"])) : TableRow();
}

AttackKind AttackKindOf(TableRow cardRow) {
    constexpr int32_t kFirstMagicProfession = 6;
    constexpr int32_t kLastMagicProfession = 9;
    const int32_t profession = cardRow.Int(kCards["prof_id"]);
    if (!cardRow || profession < 0 || profession > kLastMagicProfession) return AttackKind::None;
    // Professions 0 to 5 are physical and 6 to 9 magic.
    return profession < kFirstMagicProfession ? AttackKind::Physical : AttackKind::Magic;
}

std::optional<int32_t> ValueForStage(TableRow cardRow, Column column, int32_t stage) {
    const std::vector<int32_t> values = string_split(cardRow.Text(column));
    if (values.empty()) return std::nullopt;
    // Stages count from 1 and the list from 0: with 20, 30, 40, stage 2 reads index 1 and gives
    // 30, while stage 0 gives 0.
    return stage >= 1 && stage <= kLastBreachStage ? ValueAt(values, stage - 1) : 0;
}

int32_t GetMaxLevelByCardInfo(const sCardData& card) {
    // An empty list makes the maximum 0, which a card of level 1 or more never equals.
    return ValueForStage(card.Row(), kCards["max_level"], card.breakPoint).value_or(0);
}

bool IsCardReachedMaxLv(int32_t templateId) {
    return std::ranges::any_of(Player<Cards>().List(), [=](const sCardData& card) {
        return card.templateId == templateId && card.Row() && card.level == GetMaxLevelByCardInfo(card);
    });
}

// Adding the half in float could round up by itself: 0.49999997 would become 1 instead of 0. In
// double it stays below 1 and is cut to 0.
int32_t RoundAttribute(float value) { return SaturateTo(static_cast<double>(value) + 0.5); }

}  // namespace tavimor
