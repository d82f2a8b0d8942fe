#include "core/tables/cards.h"
#include "player/card_attributes.h"
#include "player/dungeon_helpers.h"
#include "player/friends.h"
#include "player/nearby.h"
#include "player/pvp.h"
#include "script/getters.h"

// The card that another player shows.
namespace tavimor {
namespace {

using lua::Results;

enum class PlayerListKind { DungeonHelpers = 1, Nearby, Friends };

// A nearby player's record is cleared before the answer fills it, and the answer has no card for it.
constexpr FriendCardInfo kClearedCard{.cardId = {0, 0}, .templateId = 0, .level = 0, .leaderSkill = 0, .profLevel = 0};

const FriendCardInfo* FindCard(int32_t index, PlayerListKind kind, int32_t selector) {
    DungeonHelpers& helpers = Player<DungeonHelpers>();
    Friends& friends = Player<Friends>();
    const sLBSFriendData* player = nullptr;
    switch (kind) {
        case PlayerListKind::DungeonHelpers:
            player = ElementAt(selector == 0 ? helpers.friends : helpers.strangers, index);
            break;
        case PlayerListKind::Nearby: return EntryOrFirst(Player<Nearby>().users, index) ? &kClearedCard : nullptr;
        case PlayerListKind::Friends:
            player = selector == -1 ? friends.list.At(index) : friends.askList.At(selector);
            break;
    }
    return player ? &player->card : nullptr;
}

Results GetFriendHeroBaseInfo(int32_t index, std::string_view key, PlayerListKind kind, int32_t selector) {
    using Card = const FriendCardInfo&;
    static constexpr Keyed<FriendCardInfo> kKeys[] = {
        {"level", [](Card c) { return Results{c.level}; }},
        {"templateid", [](Card c) { return Results{c.templateId}; }},
        {"break_point", [](Card c) { return Results{c.breakPoint}; }},
        {"health_base", [](Card c) { return Results{c.healthBase}; }},
        {"attack_base", [](Card c) { return Results{c.attackBase}; }},
        {"defend_base", [](Card c) { return Results{c.defendBase}; }},
        {"magic_defend_base", [](Card c) { return Results{c.magicDefendBase}; }},
        {"total_celerity", [](Card c) { return Results{c.totalCelerity}; }},
        {"leader_skill", [](Card c) { return Results{c.leaderSkill}; }},
        {"prof_level", [](Card c) { return Results{c.profLevel}; }},
    };
    const FriendCardInfo* found = FindCard(index, kind, selector);
    if (!found) return {};
    Card card = *found;
    const auto maxLevel =
        ValueForStage(FindRow(Table::Cards, card.templateId), CardColumn::MaxLevelByStage, card.breakPoint);
    if (!maxLevel) return {};
    return key == "max_level" ? Results{*maxLevel} : ReadByKey(kKeys, key, &card);
}

}  // namespace

void RegisterFriendCardFunctions(ScriptClass& global) {
    global.def<GetFriendHeroBaseInfo>("GetFriendHeroBaseInfo", "index, key, listKind, selector -> value");
}

}  // namespace tavimor
