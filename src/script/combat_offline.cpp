/*
 * Gives scripts the calls that fill Combat().battle by hand, in place of a battle computed by the
 * server. A script clears the old battle, sets the scene and the members, then adds a round, an
 * action in it and further targets for that action. Actions and targets attach to whatever was
 * added last, so the order of calls decides where the data lands. The HP, anger and life that
 * playback reads are worked out separately, so InitMemberRoundAttr has to run once the rounds are
 * complete.
 */
#include "combat/dispatcher.h"
#include "engine/lua/script_class.h"

// Lets a script build a battle of its own, piece by piece in playback order.
namespace tavimor {
namespace {

void SetSceneInfo(int32_t scene, bool enemyDestroyed, int32_t round, int32_t roundCount) {
    // Replaces the whole base record instead of single fields, so nothing of an earlier scene
    // survives. The initializers follow the order in which the fields are declared, as C++
    // demands, which is why enemyDestroyed comes last here though scripts pass it second.
    Combat().battle.base = {
        .scene_id = scene, .scene_round = round, .scene_round_count = roundCount, .enemy_destroyed = enemyDestroyed};
}

void PushCombatMember(int32_t /*unused*/, int32_t position, int32_t card, int32_t infoValue, int32_t maxHp,
                      int32_t infoByte, lua::Untested<int32_t> infoFlag) {
    // The card is widened to 64 bits with its sign before it becomes a card_id_t: 1001 leaves the
    // upper half 0, while -5 fills it with ones, hence a server id of 0 or -1. The position is
    // stored as given, so keeping it within 0 to 11 is up to the script.
    Combat().battle.members.push_back({.pos = position,
                                       .cardId = card_id_t(int64_t{card}),
                                       .max_hp = maxHp,
                                       .info_byte = infoByte,
                                       .info_value = infoValue,
                                       .info_flag = infoFlag});
}

void PushCombatActionData(int32_t sender, int32_t skillType, int32_t target, int32_t hitValue, int32_t hpChange,
                          int32_t alive) {
    // The inner braces are one hit inside the list of targets, so a new action starts with exactly
    // one. The arguments 2, 1, 7, 30, -50, 1 make member 2 act with skill type 1, and member 7
    // lose 50 HP and stay alive.
    Combat().battle.PushCombatActionData(
        {.sender_pos = sender, .skillType = skillType, .targets = {{target, hitValue, hpChange, alive != 0}}});
}

void PushCombatHitTarget(int32_t target, int32_t hitValue, int32_t hpChange, int32_t alive) {
    Combat().battle.PushCombatHitTarget({target, hitValue, hpChange, alive != 0});
}

}  // namespace

void RegisterCombatOfflineFunctions(ScriptClass& combat) {
    combat.def("SetOffline_ClearCombatMember", [] { Combat().ClearCombatData(); })
        .describe(
            "Starts a battle that the script builds itself, which no server computes: empties the battle's members, "
            "rounds, combined skills, drops, formation and scene. Build it in playback order; SetOffLineCombat and "
            "the change to the battle state are the script's own calls.");
    combat.def<SetSceneInfo>("SetOffline_SetSceneInfo", "sceneId, enemyDestroyed, sceneRound, sceneRoundCount")
        .describe(
            "Sets the scene of the battle being built, its enemies' destroyed flag and its scene round and "
            "count; all else of the scene, the kind of battle included, becomes 0.");
    combat
        .def<PushCombatMember>("SetOffline_PushCombatMember",
                               "unused, position, cardId, infoValue, maxHp, infoByte, infoFlag")
        .describe(
            "Adds a member to the battle being built, in the order that GetMemberInfo lists them: his position (0 to "
            "11), card id (server id 0, or -1 for a negative card id), the value, byte and flag for the screen, and "
            "his most HP. He starts with HP 0 and no anger and template -1; the first number is not read, and a "
            "missing infoFlag is 0.");
    combat.def("SetOffline_AddCombatRound", [] { Combat().battle.rounds.emplace_back(); })
        .describe("Adds an empty round to the battle being built; the actions that follow go into it.");
    combat
        .def<PushCombatActionData>("SetOffline_PushCombatActionData",
                                   "senderPos, skillType, targetPos, hitValue, hpChange, alive")
        .describe(
            "Adds an action to the last round: the member who acts, the skill's type and the first target that it "
            "hits, with its value, HP change and alive (0 dead, any other alive). Its skill id is -1. Nothing "
            "before the first round.");
    combat.def<PushCombatHitTarget>("SetOffline_PushCombatHitTarget", "position, hitValue, hpChange, alive")
        .describe(
            "Adds a further target to the last action of the last round, as SetOffline_PushCombatActionData "
            "gives the first; nothing while that round has no action.");
    // Such a battle has no drops, but scripts still make the call.
    combat.def("SetOffline_SetDropData", [] {})
        .describe("Does nothing, whatever its arguments: a battle built by the script has no drops.")
        .skipSelfTest();
}

}  // namespace tavimor
