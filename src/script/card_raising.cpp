/*
 * Gives scripts the functions that price, request and show the raising, locking and breaking up of
 * the player's cards. A script names a card by its position in the card list, and CardAt turns
 * that into the stored card or null, so functions taking a single index do nothing for a position
 * without a card. The price functions combine the card with the tables, the request functions
 * build a packet and send it, and the "On" functions change the shared card list and the counters
 * of GetUserInfo. Removing a card can move the ones behind it, so scripts must go on with the
 * index that RaiseWithMaterial hands back.
 */
#include <algorithm>

#include "core/number_list.h"
#include "core/tables/cards.h"
#include "engine/lua/script_class.h"
#include "player/card_attributes.h"
#include "player/card_collection.h"
#include "player/card_levels.h"
#include "player/requests.h"
#include "player/user_data.h"
#include "protocol/cards.h"

// Raising a card takes three steps: the script shows the price, sends the request, and on hearing of its success
// patches the card with an "On" function. Those check no funds; the next user data sets the counters right.
namespace tavimor {
namespace {

using lua::Results;

// Prices

std::optional<int32_t> GetHeroUpgradeNeedCredit(int32_t index) {
    // With no card, or no step from StepFrom, the script gets nothing at all. A 0 would be wrong
    // there, since it means that the next level is already paid for.
    const sCardData* card = CardAt(index);
    const std::optional<LevelStep> step = card ? StepFrom(*card, card->level) : std::nullopt;
    // The step holds what is left to pay, which drops below zero once the card has gained more
    // than the level takes: a level of 100 with 120 gained leaves -20 and goes out as 0.
    return step ? std::optional(std::max(step->credit, 0)) : std::nullopt;
}

// The order of the four values matters to the scripts. OnCardLevelUp wants the same figures as
// credit, gold, level, points, so they can't be passed on as they come.
Results GetHeroCanUpgradeMax(int32_t index) {
    const sCardData* card = CardAt(index);
    const std::optional<LevelPlan> plan = card ? PlanLevels(*card, GetMaxLevelByCardInfo(*card)) : std::nullopt;
    return plan ? Results{plan->level, plan->credit, plan->gold, plan->points} : Results();
}

// The level is the one to arrive at, not a number of levels to add: a card at 10 that should reach
// 13 is asked about with 13 here, but with 3 in ReqCardLevelUp.
Results GetHeroUpgradeSpecialLevel(int32_t index, int32_t level) {
    const sCardData* card = CardAt(index);
    const std::optional<LevelPlan> plan = card ? PlanLevels(*card, level) : std::nullopt;
    return plan ? Results{plan->credit, plan->gold, plan->points} : Results();
}

// Follows two links: the card's template id finds its evolution row, whose materialSet finds the
// row of the set. A break anywhere gives the empty row, so callers have a single thing to test.
TableRow MaterialSetOf(int32_t index) {
    const sCardData* card = CardAt(index);
    const TableRow evolution = card ? FindRow(Table::CardEvolution, card->templateId) : TableRow();
    return evolution ? FindRow(Table::Suits, evolution.Int(kCardEvolution["materialSet"])) : TableRow();
}

// A place holding -1 is empty and is not counted: a list of 101|102|-1|-1 has four places and
// gives 2. Nothing, as opposed to 0, means that there is no set.
std::optional<int32_t> GetEvoluteNeedCardNum(int32_t index) {
    const TableRow set = MaterialSetOf(index);
    if (!set) return std::nullopt;
    const std::vector<int32_t> ids = string_split(set.Text(kSuits["itemId"]));
    return CountOf(ids) - static_cast<int32_t>(std::ranges::count(ids, -1));
}

// The tables put the empty places last.
Results GetEvoluteNeedCardInfo(int32_t index) {
    // The set is not tested here because GetEvoluteNeedCardNum looks it up again and gives nothing
    // for a missing one; used is then 0 and the loop never runs.
    const TableRow set = MaterialSetOf(index);
    const std::vector<int32_t> ids = string_split(set.Text(kSuits["itemId"]));
    const std::vector<int32_t> counts = string_split(set.Text(kSuits["itemCount"]));
    // Equal lengths make every place below used valid in both lists. With ids 101|102|-1 and
    // counts 2|1|0, used is 2 and the results are 101, 2, 102, 1. Reading just the first places
    // works only as long as each -1 stands behind the real ids.
    const int32_t used = ids.size() == counts.size() ? GetEvoluteNeedCardNum(index).value_or(0) : 0;
    Results results;
    for (int32_t place = 0; place < used; ++place) results.add({ids[place], counts[place]});
    return results;
}

// Requests

std::optional<AttributePoints> ParsePoints(std::string_view text) {
    // Turns the points text into the fixed array shared by the request and by OnAllotPoint, so
    // both accept and refuse the same texts.
    const std::vector<int32_t> numbers = string_split(text);
    AttributePoints points{};
    // This must come before the copy, which writes as many numbers as the text has and would run
    // past the array for a longer one. A shorter text, such as 5|0|3, is refused too instead of
    // being filled up with zeros.
    if (numbers.size() != points.size()) return std::nullopt;
    std::ranges::copy(numbers, points.begin());
    return points;
}

// Serves any packet with a cardIds list. The packet is taken by value, so a caller sets its other
// fields first, as ReqDecomposeCard does with option, and hands it over.
template <class Request>
void SendCardList(Request request, std::string_view indexes) {
    request.cardIds = Player<Cards>().IdsAt(string_split(indexes));
    // The smaller of the two sizes keeps resize from ever growing the list, which would append ids
    // of no card. Of 130 cards found, the first 120 are sent and the rest are dropped without a
    // word to the script.
    request.cardIds.resize(std::min(request.cardIds.size(), kMaxCards));
    SendRequest(request);
}

void ReqDecomposeCard(std::string_view indexes, lua::IntAsText mode) {
    PktCS_ReqChipDeComPose request;
    request.option = static_cast<int8_t>(mode.value);
    SendCardList(request, indexes);
}

// Here levels is how many to add. The packet carries it in 16 bits, so the script should keep it
// between 0 and 65535.
void ReqCardLevelUp(int32_t index, int32_t levels) {
    PktCS_ReqLevelUpCard request;
    request.amount = static_cast<uint16_t>(levels);
    SendCardRequest(request, index);
}

// The material is looked up here since its id goes into the packet. The server gets ids and not
// positions, as positions shift whenever a card leaves the list.
void ReqCardBreach(int32_t index, int32_t material) {
    if (!CardAt(material)) return;
    PktCS_ReqCardBreach request;
    request.secondCardId = CardAt(material)->id;
    SendCardRequest(request, index);
}

void ReqCardSkillUp(int32_t index, int32_t material) {
    if (CardAt(material)) SendCardRequest(PktCS_ReqCardSkillUp(), index);
}

// The numbers keep the order of the text all the way into the packet. Once the server agrees, the
// script can give the same text to OnAllotPoint.
void ReqAddPointToHero(int32_t index, std::string_view text) {
    const std::optional<AttributePoints> points = ParsePoints(text);
    if (!points) return;
    PktCS_ReqCardAllotPoint request;
    std::ranges::copy(*points, request.points.begin());
    SendCardRequest(request, index);
}

// Patches

void Raise(auto& counter, int32_t amount) { counter = WrappingAdd(counter, amount); }
// Both write the result back through the reference and wrap on overflow instead of running into
// undefined signed arithmetic. Neither stops at zero, and a negative amount turns one into the
// other.
void Lower(auto& counter, int32_t amount) { counter = WrappingSub(counter, amount); }

// The level replaces the old one while the points are added to what is there: a card at level 10
// with 2 free points, called with level 13 and 3 points, ends at level 13 with 5. StepFrom is
// asked before the level changes, so it judges the level that the card is leaving.
void OnCardLevelUp(int32_t index, int32_t credit, int32_t gold, int32_t level, int32_t points) {
    sCardData* card = CardAt(index);
    if (!card || !StepFrom(*card, card->level)) return;
    Lower(GetUserInfo().warCredit, credit);
    Lower(GetUserInfo().golds, gold);
    card->level = level;
    Raise(card->leftPoint, points);
}

void OnDecomposeCards(std::string_view indexes, int32_t amount, int32_t mode) {
    constexpr int32_t kForSoul = 1;
    // All positions go over in one call because they refer to the list as it stood at the request.
    // Removing the cards one by one would shift the later positions.
    Player<Cards>().RemoveCardsAt(string_split(indexes));
    mode == kForSoul ? Raise(GetUserInfo().cardSoul, amount) : Raise(GetUserInfo().warCredit, amount);
}

void OnAllotPoint(int32_t index, std::string_view text) {
    sCardData* card = CardAt(index);
    const std::optional<AttributePoints> points = ParsePoints(text);
    if (!card || !points) return;
    // The position in the text is the attribute's position in card->points. With 2|0|1|0 and 5
    // free points, the first attribute gains 2, the third gains 1, and 2 free points remain.
    for (size_t type = 0; const int32_t amount : *points) {
        Raise(card->points[type++], amount);
        Lower(card->leftPoint, amount);
    }
}

void OnResetPoint(int32_t index) {
    sCardData* card = CardAt(index);
    if (!card) return;
    // Each attribute is read and zeroed in one go, so nothing is counted twice: allotted points of
    // 2, 0, 1, 0 raise 2 free points to 5, and a second call adds 0.
    for (int32_t& allotted : card->points) Raise(card->leftPoint, std::exchange(allotted, 0));
}

// This flips the state and does not set it, so it must run once per card for each successful
// request; a second call undoes the first. ReqNewLockCards takes a list, this a single index.
void OnChangeLockState(int32_t index) {
    if (sCardData* card = CardAt(index)) card->ToggleCardState(CardState::PlayerLocked);
}

// Gives the card's index once the material is gone.
template <int32_t sCardData::*kField>
std::optional<int32_t> RaiseWithMaterial(int32_t index, int32_t material, int32_t gold) {
    // The member pointer picks the counter to raise, which lets breach and skill-up share these
    // steps.
    sCardData* card = CardAt(index);
    // Both cards are checked before anything changes, so a missing one leaves the counter, the
    // gold and the list as they were.
    if (!card || !CardAt(material)) return std::nullopt;
    Raise(card->*kField, 1);
    Lower(GetUserInfo().golds, gold);
    // The id is saved before the removal because neither the pointer nor the index can be relied
    // on to mean the same card afterwards. With the card at 5 and the material at 2, the search by
    // id gives 4; with the material at 7, it gives 5.
    const card_id_t id = card->id;
    Player<Cards>().remove_one_card(CardAt(material)->id);
    return Player<Cards>().GetCardIndexById(id);
}

// Evolving changes the card in place. Its level and points are left alone here and no material is
// removed, so the index still holds and is simply returned.
std::optional<int32_t> OnCardQualityUp(int32_t index, lua::IntAsText gold) {
    sCardData* card = CardAt(index);
    // Both rows must be there before the first write. The evolved row is found while templateId
    // still names the old template, and is kept for the quality and the collection entry below.
    const TableRow evolved = card && card->Row() ? EvolvedRow(*card) : TableRow();
    if (!evolved) return std::nullopt;
    card->templateId = evolved.Id();
    card->quality = evolved.Int(kCards["quality"]);
    card->breakPoint = 1;
    Lower(GetUserInfo().golds, gold);
    Player<CardCollection>().SetCardObtainStatus(evolved.Id());
    return index;
}

void OnCardSkillUpNew(int32_t index) {
    if (sCardData* card = CardAt(index)) Raise(card->profLevel, 1);
}

}  // namespace

// The names in quotes are what scripts call, and can differ from the C++ function behind them. A
// request is registered with the ids of the packets that it sends.
void RegisterCardRaisingFunctions(ScriptClass& global) {
    global.def<GetHeroUpgradeNeedCredit>("GetHeroUpgradeNeedCredit", "index -> credit")
        .describe(
            "The credit that the card at that index still needs for its next level: the level-up table's "
            "amount for its level and experience type, less what it has gained towards it, never below 0.");
    global.def<GetHeroCanUpgradeMax>("GetHeroCanUpgradeMax", "index -> level, credit, gold, points")
        .describe(
            "How far the player's credit and gold take the card towards its highest level for its breach stage: the "
            "level reached and the credit, gold (100 per level gone from) and level-up points of getting there. The "
            "first level is always counted, paid for or not; what the card has gained towards it is not taken off.");
    global.def<GetHeroUpgradeSpecialLevel>("GetHeroUpgradeSpecialLevel", "index, level -> credit, gold, points")
        .describe(
            "As GetHeroCanUpgradeMax, with that level as the goal in place of the highest: the credit, gold and "
            "level-up points of the levels that the player can pay for on the way.");
    global.def<GetEvoluteNeedCardNum>("GetEvoluteNeedCardNum", "index -> count")
        .describe(
            "How many material places the evolution of the card at that index has, from its material set in "
            "the evolution tables.");
    global.def<GetEvoluteNeedCardInfo>("GetEvoluteNeedCardInfo", "index -> templateIdsAndCounts...")
        .describe(
            "For each material place of the card's evolution, two values: the template id of the card that it "
            "takes and how many. Nothing when the set's two lists differ in length.");

    global
        .def("ReqNewLockCards", "indexes", [](std::string_view indexes) { SendCardList(PktCS_ReqCardLock(), indexes); })
        .describe(
            "Asks the server to lock or unlock the cards at those indexes, a text such as \"3|5\" (at most "
            "120; an index with no card is left out). GED_CARD_LOCK_RESULT follows with the result, 0 for "
            "done, and OnChangeLockState then shows it.")
        .sends({PktCS_ReqCardLock::kId});
    global.def("ReqResetCard", "index", [](int32_t index) { SendCardRequest(PktCS_ReqCardResetPoint(), index); })
        .describe(
            "Asks the server to give back the allotted points of the card at that index. "
            "GED_RESET_POINT_RESULT follows; on 0, OnResetPoint shows it.")
        .sends({PktCS_ReqCardResetPoint::kId});
    global.def("ReqCardQualityUp", "index", [](int32_t index) { SendCardRequest(PktCS_ReqCardStarUp(), index); })
        .describe(
            "Asks the server to evolve the card at that index to its next star quality. "
            "GED_CARD_QUALITYUP_RESULT follows; on 0, OnCardQualityUp shows it.")
        .sends({PktCS_ReqCardStarUp::kId});
    global.def<ReqDecomposeCard>("ReqDecomposeCard", "indexes, mode")
        .describe(
            "Asks the server to break up the cards at those indexes, a text such as \"3|5\" (at most 120); "
            "mode 1 for card soul, another for credit. GED_DECOMPOSE_RESULT follows; on 0, OnDecomposeCards "
            "shows it.")
        .sends({PktCS_ReqChipDeComPose::kId});
    global.def<ReqCardLevelUp>("ReqCardLevelUp", "index, levels")
        .describe(
            "Asks the server to raise the card at that index by that many levels. GED_CARD_LEVELUP_RESULT "
            "follows; on 0, OnCardLevelUp shows it with the figures of GetHeroCanUpgradeMax.")
        .sends({PktCS_ReqLevelUpCard::kId});
    global.def<ReqCardBreach>("ReqCardBreach", "index, materialIndex")
        .describe(
            "Asks the server to take the card at index through its next breach, using up the card at "
            "materialIndex; nothing is sent when either is missing. GED_CARD_BREACH_RESULT follows; on 0, "
            "OnCardBreach shows it.")
        .sends({PktCS_ReqCardBreach::kId});
    global.def<ReqCardSkillUp>("ReqCardSkillUp", "index, materialIndex")
        .describe(
            "Asks the server to raise the profession skill of the card at index. The material card must "
            "exist, but the server is not told which it is. GED_CARD_SKILLUP_RESULT follows.")
        .sends({PktCS_ReqCardSkillUp::kId});
    global.def<ReqAddPointToHero>("ReqAddPointToHero", "index, points")
        .describe(
            "Asks the server to allot free points of the card at index: points is a text of four numbers, "
            "force|intelligence|physique|celerity; any other count sends nothing. "
            "GET_CARD_ALLOT_POINT_RESULT follows; on 0, OnAllotPoint shows it.");

    global.def<OnCardLevelUp>("OnCardLevelUp", "index, credit, gold, level, points")
        .describe(
            "After a level-up succeeded: takes the credit and the gold from the player, sets the card's level "
            "and adds the points to its free points. Nothing for a card whose level-up table row or experience "
            "type is missing. Nothing is checked; the next user data from the server sets the counters right.");
    global.def<OnDecomposeCards>("OnDecomposeCards", "indexes, amount, mode")
        .describe(
            "After a decompose succeeded: removes the cards at those indexes, a text such as \"3|5\", and "
            "adds the amount to the card soul (mode 1) or to the credit (another mode).");
    global.def<OnAllotPoint>("OnAllotPoint", "index, points")
        .describe(
            "After allotting succeeded: adds the four numbers of points, force|intelligence|physique|celerity, "
            "to the card's allotted points and takes their sum from its free points; nothing for another "
            "count.");
    global.def<OnResetPoint>("OnResetPoint", "index")
        .describe("After a reset succeeded: moves all allotted points of the card back to its free points.");
    global.def<OnChangeLockState>("OnChangeLockState", "index")
        .describe(
            "After a lock request succeeded: turns the card's protection against use as material (its "
            "\"ui_locked\" flag) on if it was off, off if it was on.");
    // The same template is registered twice, once for each counter, so a change to its steps
    // reaches both OnCardBreach and OnCardSkillUp.
    global.def<RaiseWithMaterial<&sCardData::breakPoint>>("OnCardBreach", "index, materialIndex, gold -> index")
        .describe(
            "After a breach succeeded: raises the card's breach stage by 1, takes the gold and removes the "
            "material card. Gives the card's index afterwards, which moves down when the material stood before "
            "it.");
    global.def<RaiseWithMaterial<&sCardData::profLevel>>("OnCardSkillUp", "index, materialIndex, gold -> index")
        .describe("After a skill-up succeeded: as OnCardBreach, for the card's profession skill level.");
    global.def<OnCardQualityUp>("OnCardQualityUp", "index, gold -> index")
        .describe(
            "After an evolution succeeded: turns the card into its evolved template, with that template's "
            "quality and breach stage 1, takes the gold and marks the new template obtained. Gives the same "
            "index; nothing when either template's card row is missing.");
    global.def<OnCardSkillUpNew>("OnCardSkillUpNew", "index")
        .describe("Raises the card's profession skill level by 1, with no cost and no material.");
}

}  // namespace tavimor
