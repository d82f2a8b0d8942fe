/*
 * Reads one value, chosen by key, from a card that another player shows. FindCard turns the list
 * kind, index and selector into a card record, and the record's template id then leads to its row
 * in the card table. The key is read either straight from the record through kShownCard or, for
 * the maximum level, from that row at the card's breach stage. A missing player or stage value
 * ends the path with no results.
 */
#include "core/tables/cards.h"
#include "player/card_attributes.h"
#include "player/dungeon_helpers.h"
#include "player/friends.h"
#include "player/nearby.h"
#include "player/pvp.h"
#include "script/card_values.h"
#include "script/getters.h"

// The card that another player shows.
namespace tavimor {
namespace {

using lua::Results;

// Scripts pass these as plain numbers, so Nearby has to stay 2 and Friends 3. A number outside the
// list matches no case in FindCard and finds no card.
enum class PlayerListKind { DungeonHelpers = 1, Nearby, Friends };

// A nearby player's record is cleared before the answer fills it, and the answer has no card for it.
constexpr FriendCardInfo kClearedCard{.cardId = {0, 0}, .templateId = 0, .level = 0, .leaderSkill = 0, .profLevel = 0};

// The selector means something else for each kind: for helpers it chooses the list, for nearby
// players it is ignored, and for friends it is either -1 or itself the position. So kind 3 with
// index 4 and selector -1 reads friends.list at 4, while selector 2 reads askList at 2 whatever
// the index. The pointer leads into those lists or to kClearedCard, so it should be used before
// the lists change.
const FriendCardInfo* FindCard(int32_t index, PlayerListKind kind, int32_t selector) {
    DungeonHelpers& helpers = Player<DungeonHelpers>();
    Friends& friends = Player<Friends>();
    const sLBSFriendData* player = nullptr;
    switch (kind) {
        case PlayerListKind::DungeonHelpers:
            player = ElementAt(selector == 0 ? helpers.friends : helpers.strangers, index);
            break;
        // The lookup only decides whether there is a player to answer for; the card itself is the
        // shared blank one.
        case PlayerListKind::Nearby: return EntryOrFirst(Player<Nearby>().users, index) ? &kClearedCard : nullptr;
        case PlayerListKind::Friends:
            player = selector == -1 ? friends.list.At(index) : friends.askList.At(selector);
            break;
    }
    return player ? &player->card : nullptr;
}

using Card = const FriendCardInfo&;

// One line serves both reading and the reference, because ShownCardKeys takes its keys from this
// same table.
constexpr Keyed<FriendCardInfo> kShownCard[] = {
    {"level", [](Card c) { return Results{c.level}; }, "the card's level"},
    {"templateid", [](Card c) { return Results{c.templateId}; }, "its template id"},
    {"break_point", [](Card c) { return Results{c.breakPoint}; }, "its breach stage"},
    {"health_base", [](Card c) { return Results{c.healthBase}; }, "its hp, as the server reckoned it"},
    {"attack_base", [](Card c) { return Results{c.attackBase}; }, "its attack, as the server reckoned it"},
    {"defend_base", [](Card c) { return Results{c.defendBase}; }, "its defence, as the server reckoned it"},
    {"magic_defend_base", [](Card c) { return Results{c.magicDefendBase}; },
     "its magic defence, as the server reckoned it"},
    {"total_celerity", [](Card c) { return Results{c.totalCelerity}; }, "its celerity, as the server reckoned it"},
    {"leader_skill", [](Card c) { return Results{c.leaderSkill}; }, "the id of its captain skill, -1 for none"},
    {"prof_level", [](Card c) { return Results{c.profLevel}; }, "the level of its profession skill"},
};

Results GetFriendHeroBaseInfo(int32_t index, std::string_view key, PlayerListKind kind, int32_t selector) {
    const FriendCardInfo* found = FindCard(index, kind, selector);
    if (!found) return {};
    Card card = *found;
    // Worked out before the key is looked at, so a card without a maximum level for its stage
    // gives nothing for any key, not only for that one.
    const auto maxLevel = ValueForStage(FindRow(Table::Cards, card.templateId), kCards["max_level"], card.breakPoint);
    if (!maxLevel) return {};
    return key == kMaxLevelKey.name ? Results{*maxLevel} : ReadByKey(kShownCard, key, &card);
}

// The maximum level needs a table row besides the record, so it has no line in kShownCard and its
// key is added by hand. It has to match the key that GetFriendHeroBaseInfo compares.
std::vector<lua::Key> ShownCardKeys() {
    std::vector<lua::Key> keys = KeysOf(kShownCard);
    keys.push_back(kMaxLevelKey);
    return keys;
}

}  // namespace

void RegisterFriendCardFunctions(ScriptClass& global) {
    global.def<GetFriendHeroBaseInfo>("GetFriendHeroBaseInfo", "index, key, listKind, selector -> value")
        .describe(
            "What the key reads of the card that another player shows, as the server sent it with that "
            "player. listKind 1: a dungeon helper, entry index of the friends (selector 0) or of the strangers "
            "(another selector); 2: entry index of the nearby players, whose answer carries no card, so it reads "
            "a blank card of template 0; 3: entry index of the friend list (selector -1), or else entry selector of "
            "the "
            "friend requests. Nothing for another kind, or when the card table lacks the card.")
        .takesKeys(ShownCardKeys());
}

}  // namespace tavimor
