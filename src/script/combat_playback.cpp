#include "base/numbers.h"
#include "combat/dispatcher.h"
#include "engine/lua/script_class.h"

// Reading the battle's rounds, actions and members. Positions are raw here, from 0.
namespace tavimor {
namespace {

const PlaybackStore& Battle() { return Combat().battle; }

int32_t GetActionTotalNum(int32_t round) {
    const sCombatRound* actions = ElementAt(Battle().rounds, round);
    return actions ? CountOf(*actions) : 0;
}

lua::Results GetActionData(int32_t round, int32_t index) {
    const sCombatActionData* action = Battle().GetActionData(round, index);
    if (!action) return {};
    return {action->sender_pos, action->skillType, action->targets.size(), action->skill_id};
}

lua::Results GetCombatHitTarget(int32_t round, int32_t index, int32_t target) {
    const sCombatActionData* action = Battle().GetActionData(round, index);
    const sHitTarget* hit = action ? ElementAt(action->targets, target) : nullptr;
    if (!hit) return {};
    return {hit->pos, hit->hit_value, hit->hp_change, int{hit->alive}};
}

lua::Results GetCombatHitDataByTarget(int32_t round, int32_t index, int32_t position) {
    const sCombatActionData* action = Battle().GetActionData(round, index);
    const sHitTarget* hit = action ? FirstAt(action->targets, position) : nullptr;
    if (!hit) return {};
    return {hit->hit_value, hit->hp_change, int{hit->alive}};
}

lua::Results GetMemberInfo(int32_t index) {
    constexpr int kUnusedFlag = 0;
    const sMemberInfo* member = ElementAt(Battle().members, index);
    if (!member) return {};
    return {member->info_flag,    member->pos,        member->templateId, member->info_byte,
            member->max_hp,       member->info_value, kUnusedFlag,        static_cast<uint32_t>(member->cardId.cardId),
            member->cardId.svrId, member->anger,      member->max_anger};
}

// A getter of a member's state after an action.
auto MemberStateGetter(auto read) {
    return [read](int32_t position, int32_t round, int32_t action) {
        const sMemberCombatAttr* state = Combat().attributes.GetMemberRoundAttr(Battle(), position, round, action);
        return state ? std::optional(read(*state)) : std::nullopt;
    };
}

}  // namespace

void RegisterCombatPlaybackFunctions(ScriptClass& combat) {
    combat.def("GetMaxLimitRoundNum", "-> maxRounds", [] { return Combat_Unit_Data::kMaxRounds; });
    combat.def("GetRoundTotalNum", "-> count", [] { return Battle().rounds.size(); });
    combat.def<GetActionTotalNum>("GetActionTotalNum", "round -> count");
    combat.def<GetActionData>("GetActionData", "round, action -> senderPos, skillType, targetCount, skillId");
    combat.def<GetCombatHitTarget>("GetCombatHitTarget",
                                   "round, action, targetIndex -> position, hitValue, hpChange, isAlive");
    combat.def<GetCombatHitDataByTarget>("GetCombatHitDataByTarget",
                                         "round, action, position -> hitValue, hpChange, isAlive");

    combat.def("GetMemberNum", "-> count", [] { return Battle().members.size(); });
    combat.def<GetMemberInfo>("GetMemberInfo",
                              "index -> infoFlag, position, templateId, infoByte, maxHp, infoValue, flagByte, cardId, "
                              "serverId, anger, maxAnger");
    combat.def("GetMemberHP", "position, round, action -> hp",
               MemberStateGetter([](const auto& state) { return state.hp; }));
    combat.def("GetMemberAnger", "position, round, action -> anger",
               MemberStateGetter([](const auto& state) { return state.anger; }));
    combat.def(
        "GetMemberRoundAttr", "position, round, action -> hp, isAlive, anger",
        MemberStateGetter([](const auto& state) { return std::tuple(state.hp, int{state.alive}, state.anger); }));
    combat.def("InitMemberRoundAttr", [] { Combat().attributes.InitMemberRoundAttr(Battle()); });

    combat.def("GetCombatType", "-> combatType", [] { return Battle().base.combat_type; });
    combat.def("GetSceneID", "-> sceneId", [] { return Battle().base.scene_id; });
    combat.def("IsEnemyDestroyed", "-> isEnemyDestroyed", [] { return Battle().base.enemy_destroyed; });
    combat.def("GetSceneRound", "-> sceneRound, sceneRoundCount",
               [] { return std::pair(Battle().base.scene_round, Battle().base.scene_round_count); });
    combat.def("GetTeamDestroyCount", "-> teamDestroyCount", [] { return Battle().base.team_destroy_count; });
    combat.def("GetTeamReliveMaxLimit", "-> teamReliveMax", [] { return Battle().base.team_relive_max; });
}

}  // namespace tavimor
