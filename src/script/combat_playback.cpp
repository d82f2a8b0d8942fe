/*
 * Answers a script's questions about the battle held in Combat(). Rounds, actions and targets are
 * reached step by step by index, and an index that leads nowhere gives no results, or 0 for the
 * count of actions. The getters for HP, anger and life read a second store, the attributes, which
 * InitMemberRoundAttr derives from the battle. After a script has changed the battle, they are
 * right only once that has run again.
 */
#include "base/numbers.h"
#include "combat/dispatcher.h"
#include "engine/lua/script_class.h"

// Reading the battle's rounds, actions and members. Positions are raw here, from 0.
namespace tavimor {
namespace {

// Fetches the battle on each call and hands it out as const, so a getter reads whatever battle is
// held at that moment and cannot alter it through this reference.
const PlaybackStore& Battle() { return Combat().battle; }

int32_t GetActionTotalNum(int32_t round) {
    // A round is itself the list of its actions, so counting its elements counts the actions.
    const sCombatRound* actions = ElementAt(Battle().rounds, round);
    return actions ? CountOf(*actions) : 0;
}

lua::Results GetActionData(int32_t round, int32_t index) {
    const sCombatActionData* action = Battle().GetActionData(round, index);
    // Null stands for a missing round as well as a missing action. The script then gets no values,
    // which Lua reads as nil.
    if (!action) return {};
    return {action->sender_pos, action->skillType, action->targets.size(), action->skill_id};
}

lua::Results GetCombatHitTarget(int32_t round, int32_t index, int32_t target) {
    const sCombatActionData* action = Battle().GetActionData(round, index);
    // The action is tested first, since without it there is no target list to index. The single
    // check below then covers a missing action and a missing target alike.
    const sHitTarget* hit = action ? ElementAt(action->targets, target) : nullptr;
    if (!hit) return {};
    // The alive flag goes out as 0 or 1, not as a boolean. Lua treats 0 as true, so a script has
    // to compare it with a number.
    return {hit->pos, hit->hit_value, hit->hp_change, int{hit->alive}};
}

lua::Results GetCombatHitDataByTarget(int32_t round, int32_t index, int32_t position) {
    const sCombatActionData* action = Battle().GetActionData(round, index);
    // Searches by the position of the member hit, not by place in the list. With hits on positions
    // 7, 9 and 9, asking for 9 gives the second entry; the third is reached only by index, through
    // GetCombatHitTarget.
    const sHitTarget* hit = action ? FirstAt(action->targets, position) : nullptr;
    if (!hit) return {};
    return {hit->hit_value, hit->hp_change, int{hit->alive}};
}

lua::Results GetMemberInfo(int32_t index) {
    // Holds the seventh place, so that the card id stays the eighth value that scripts unpack.
    constexpr int kUnusedFlag = 0;
    const sMemberInfo* member = ElementAt(Battle().members, index);
    if (!member) return {};
    // Scripts receive these eleven values by place, so their order has to agree with the signature
    // given at registration. The card id is handed over unsigned: a stored -1 becomes 4294967295.
    return {member->info_flag,    member->pos,        member->templateId, member->info_byte,
            member->max_hp,       member->info_value, kUnusedFlag,        static_cast<uint32_t>(member->cardId.cardId),
            member->cardId.svrId, member->anger,      member->max_anger};
}

// A getter of a member's state after an action.
auto MemberStateGetter(auto read) {
    // The getter outlives the call that makes it, so it keeps its own copy of read.
    return [read](int32_t position, int32_t round, int32_t action) {
        const sMemberCombatAttr* state = Combat().attributes.GetMemberRoundAttr(Battle(), position, round, action);
        // Read runs only on a state that exists, and its return type shapes the results: one
        // number for HP or anger alone, a tuple for several values at once.
        return state ? std::optional(read(*state)) : std::nullopt;
    };
}

}  // namespace

void RegisterCombatPlaybackFunctions(ScriptClass& combat) {
    combat.def("GetMaxLimitRoundNum", "-> maxRounds", [] { return Combat_Unit_Data::kMaxRounds; })
        .describe("The most rounds that a battle holds: 30.");
    combat.def("GetRoundTotalNum", "-> count", [] { return Battle().rounds.size(); })
        .describe(
            "The number of rounds of the battle being played back, which the server computed (or a script "
            "built offline).");
    combat.def<GetActionTotalNum>("GetActionTotalNum", "round -> count")
        .describe("The number of actions of that round, from 0 (at most 24); 0 for a round outside the battle.");
    combat.def<GetActionData>("GetActionData", "round, action -> senderPos, skillType, targetCount, skillId")
        .describe(
            "An action of the battle: the position of the member who acts (0 to 5 the player's side, 6 to 11 the "
            "enemy's), the skill's type (from the skill table; -1 when it lacks the skill), the number of targets "
            "hit and the skill's id.");
    combat
        .def<GetCombatHitTarget>("GetCombatHitTarget",
                                 "round, action, targetIndex -> position, hitValue, hpChange, isAlive")
        .describe(
            "A target that an action hits, by index from 0: its position, a value for the screen (meaning "
            "not given), the change of its HP (negative for damage), and 1 when it is still alive, else 0.");
    combat
        .def<GetCombatHitDataByTarget>("GetCombatHitDataByTarget",
                                       "round, action, position -> hitValue, hpChange, isAlive")
        .describe(
            "The last three values of GetCombatHitTarget for the first target of the action at that "
            "position; nothing when the action hits no one there.");

    combat.def("GetMemberNum", "-> count", [] { return Battle().members.size(); })
        .describe("The number of members of both sides in the battle.");
    // To find the member at a given position, a script goes through the indexes from 0 to one less
    // than GetMemberNum and compares the second result.
    combat
        .def<GetMemberInfo>("GetMemberInfo",
                            "index -> infoFlag, position, templateId, infoByte, maxHp, infoValue, zero, cardId, "
                            "serverId, anger, maxAnger")
        .describe(
            "A member by index in the order the battle delivered them (not by position): a flag, a byte and a value "
            "for the screen (meaning not given), his position (0 to 11), card template (-1 when unknown), most HP, "
            "0, card id and server id, and his starting and most anger. His starting HP is GetMemberRoundAttr's.");
    combat
        .def("GetMemberHP", "position, round, action -> hp",
             MemberStateGetter([](const auto& state) { return state.hp; }))
        .describe(
            "The HP of the member at that position (0 to 11) after that action (round 0 to 29, action 0 to "
            "23); nothing outside those ranges.");
    combat
        .def("GetMemberAnger", "position, round, action -> anger",
             MemberStateGetter([](const auto& state) { return state.anger; }))
        .describe("The anger of the member at that position after that action, as GetMemberHP reads it.");
    // The tuple becomes three results in this order. It reads the same state as GetMemberHP and
    // GetMemberAnger, so one call here can replace both.
    combat
        .def("GetMemberRoundAttr", "position, round, action -> hp, isAlive, anger",
             MemberStateGetter([](const auto& state) { return std::tuple(state.hp, int{state.alive}, state.anger); }))
        .describe(
            "The HP, 1 when alive (else 0) and anger of the member at that position after that action; 0, 0, 0 "
            "for a position without a member. A round or action past the battle's end is not defined.");
    // The attributes are kept apart from the battle, so pushing a round or an action does not
    // bring them up to date by itself.
    combat.def("InitMemberRoundAttr", [] { Combat().attributes.InitMemberRoundAttr(Battle()); })
        .describe(
            "Works out every member's HP, anger and life after each action again, as a script must after it "
            "adds rounds or actions to an offline battle.");

    // An offline battle reads as 0 because SetOffline_SetSceneInfo replaces the whole base record
    // and leaves this field out.
    combat.def("GetCombatType", "-> combatType", [] { return Battle().base.combat_type; })
        .describe(
            "The kind of battle: 0 a dungeon or offline battle, 2 the world boss, 3 a plunder, 5 a nearby "
            "player, 7 the arena.");
    combat.def("GetSceneID", "-> sceneId", [] { return Battle().base.scene_id; })
        .describe("The battle's scene, as the server sends it; -1 after the battle is cleared.");
    combat.def("IsEnemyDestroyed", "-> isEnemyDestroyed", [] { return Battle().base.enemy_destroyed; })
        .describe("Whether the battle's enemies were all destroyed, as the server sends it.");
    // These come from the scene's own fields and are not the rounds of actions, which
    // GetRoundTotalNum counts. The pair becomes two results.
    combat
        .def("GetSceneRound", "-> sceneRound, sceneRoundCount",
             [] { return std::pair(Battle().base.scene_round, Battle().base.scene_round_count); })
        .describe("The battle's scene round and number of scene rounds, as the server sends them.");
    combat.def("GetTeamDestroyCount", "-> teamDestroyCount", [] { return Battle().base.team_destroy_count; })
        .describe("The battle's count of destroyed teams, as the server sends it.");
    combat.def("GetTeamReliveMaxLimit", "-> teamReliveMax", [] { return Battle().base.team_relive_max; })
        .describe("The most times the team may be brought back to life in the battle, as the server sends it.");
}

}  // namespace tavimor
