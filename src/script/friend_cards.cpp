#include "core/tables/cards.h"
#include "player/card_attributes.h"
#include "player/dungeon_helpers.h"
#include "player/friends.h"
#include "script/getters.h"

// The card that another player shows.
namespace tavimor {
namespace {

using lua::Results;

// Scripts also ask for kind 2, the nearby players, who show no card.
enum class PlayerListKind { DungeonHelpers = 1, Friends = 3 };

const sLBSFriendData* FindPlayer(int32_t index, PlayerListKind kind, int32_t selector) {
    DungeonHelpers& helpers = Player<DungeonHelpers>();
    Friends& friends = Player<Friends>();
    switch (kind) {
        case PlayerListKind::DungeonHelpers:
            return ElementAt(selector == 0 ? helpers.friends : helpers.strangers, index);
        case PlayerListKind::Friends: return selector == -1 ? friends.list.At(index) : friends.askList.At(selector);
    }
    return nullptr;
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
    const sLBSFriendData* player = FindPlayer(index, kind, selector);
    if (!player) return {};
    Card card = player->card;
    const auto maxLevel =
        ValueForStage(FindRow(Table::Cards, card.templateId), CardColumn::MaxLevelByStage, card.breakPoint);
    if (!maxLevel) return {};
    return key == "max_level" ? Results{*maxLevel} : ReadByKey(kKeys, key, &card);
}

}  // namespace

void RegisterFriendCardFunctions(ScriptClass& global) { global.def<GetFriendHeroBaseInfo>("GetFriendHeroBaseInfo"); }

}  // namespace tavimor
