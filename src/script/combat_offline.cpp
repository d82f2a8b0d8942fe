#include "combat/dispatcher.h"
#include "engine/lua/script_class.h"

// Lets a script build a battle of its own, piece by piece in playback order.
namespace tavimor {
namespace {

void SetSceneInfo(int32_t scene, bool enemyDestroyed, int32_t round, int32_t roundCount) {
    Combat().battle.base = {
        .scene_id = scene, .scene_round = round, .scene_round_count = roundCount, .enemy_destroyed = enemyDestroyed};
}

void PushCombatMember(int32_t /*unused*/, int32_t position, int32_t card, int32_t infoValue, int32_t maxHp,
                      int32_t infoByte, lua::Untested<int32_t> infoFlag) {
    Combat().battle.members.push_back({.pos = position,
                                       .cardId = card_id_t(int64_t{card}),
                                       .max_hp = maxHp,
                                       .info_byte = infoByte,
                                       .info_value = infoValue,
                                       .info_flag = infoFlag});
}

void PushCombatActionData(int32_t sender, int32_t skillType, int32_t target, int32_t hitValue, int32_t hpChange,
                          int32_t alive) {
    Combat().battle.PushCombatActionData(
        {.sender_pos = sender, .skillType = skillType, .targets = {{target, hitValue, hpChange, alive != 0}}});
}

void PushCombatHitTarget(int32_t target, int32_t hitValue, int32_t hpChange, int32_t alive) {
    Combat().battle.PushCombatHitTarget({target, hitValue, hpChange, alive != 0});
}

}  // namespace

void RegisterCombatOfflineFunctions(ScriptClass& combat) {
    combat.def("SetOffline_ClearCombatMember", [] { Combat().ClearCombatData(); });
    combat.def<SetSceneInfo>("SetOffline_SetSceneInfo", "sceneId, enemyDestroyed, sceneRound, sceneRoundCount");
    combat.def<PushCombatMember>("SetOffline_PushCombatMember",
                                 "unused, position, cardId, infoValue, maxHp, infoByte, infoFlag");
    combat.def("SetOffline_AddCombatRound", [] { Combat().battle.rounds.emplace_back(); });
    combat.def<PushCombatActionData>("SetOffline_PushCombatActionData",
                                     "senderPos, skillType, targetPos, hitValue, hpChange, alive");
    combat.def<PushCombatHitTarget>("SetOffline_PushCombatHitTarget", "position, hitValue, hpChange, alive");
    // Such a battle has no drops, but scripts still make the call.
    combat.def("SetOffline_SetDropData", [] {}).skipSelfTest();
}

}  // namespace tavimor
