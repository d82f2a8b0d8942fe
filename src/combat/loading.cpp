/*
 * Fills the shared dispatcher from a battle record sent by the server or read from the archive.
 * Dungeon, player and tutorial battles all pass through LoadRecord and then SaveLineup; they
 * differ in the base data, in how they find the templates of the player's own cards, and in who
 * starts the playback. SaveLineup reads the formation that LoadRecord has written, so the order
 * matters.
 */
#include "combat/loading.h"

#include "base/numbers.h"
#include "combat/dispatcher.h"
#include "core/events.h"
#include "core/game_state.h"
#include "engine/system/files.h"
#include "player/card_collection.h"
#include "player/cards.h"
#include "player/lineups.h"
#include "protocol/battle_image.h"

namespace tavimor {
namespace {

// The tutorial's heroes, by position.
constexpr std::array<int32_t, kLineupSize> kNewcomerTemplates{5, 1, 320, 321, -1, 73};

// The template is provisional: it holds for an enemy, and LoadRecord replaces it for the player's
// side.
sMemberInfo ToPlayback(const Combat_Member_t& member) {
    return {.pos = member.pos,
            .cardId = {member.card_id, member.server_id},
            .templateId = member.card_id,
            .hp = member.hp,
            .max_hp = member.max_hp,
            .anger = member.anger,
            .max_anger = member.max_anger,
            .info_byte = member.info_byte,
            .info_value = member.info_value,
            .info_flag = member.info_flag};
}

// An enemy's id is its template. For the player's side, the caller knows where to look.
void LoadRecord(const Combat_Unit_Data& record, auto ownTemplate) {
    CCombatDispatcher& combat = Combat();
    combat.battle.members.clear();
    combat.battle.members.reserve(record.members.size());
    for (const Combat_Member_t& sent : record.members) {
        sMemberInfo& member = combat.battle.members.emplace_back(ToPlayback(sent));
        if (IsOwnSide(member.pos)) {
            member.templateId = ownTemplate(member);
            // Only slots in which somebody fought are written; the others keep what they had,
            // which is nothing after ClearCombatData.
            combat.formation.slots[member.pos] = member.cardId;
        } else {
            // From here on the enemy counts as seen in the card collection.
            Player<CardCollection>().AddCardCollectionByTableID(member.templateId, false);
        }
    }
    combat.battle.combinedSkills = record.combined_skills;
    combat.battle.PushCombatData(record.rounds);
    // Hits still waiting belong to the battle before, and ClearCombatData leaves them, as it does
    // the cursor.
    combat.delayedHits.Clear();
    combat.currRound = combat.currAction = 0;
    // Must come last, since it plays through the members and rounds stored above.
    combat.attributes.InitMemberRoundAttr(combat.battle);
}

// The player may no longer own a card that fought, or may never have owned it, so each caller
// names its own fallback.
int32_t TemplateOf(card_id_t id, int32_t fallback) {
    const sCardData* card = FindCard(id);
    return card ? card->templateId : fallback;
}

// Makes the line-up that of the battle, if they differ. Only a dungeon battle has a helper's position, and only there
// may the helper's slot hold another card.
void SaveLineup(LineupSlots& saved, std::optional<int32_t> helperPosition = std::nullopt) {
    LineupSlots fought;
    bool changed = false;
    for (int32_t position = 0; position < CountOf(fought); ++position) {
        // Without a helper's position the comparison with the empty optional is false, so nobody
        // is marked as a friend.
        fought[position] = {Combat().formation.slots[position], position == helperPosition};
        const bool heldHelper = helperPosition && saved[position].isFriend == 1;
        // A slot saved as the helper's is compared by position alone. With the helper saved in
        // slot 2, another helper's card in slot 2 is no change, but a helper now in slot 3 is one.
        changed |= heldHelper ? position != helperPosition : saved[position].id != fought[position].id;
    }
    // Spares writing the file after each battle fought with the same line-up.
    if (!changed) return;
    saved = fought;
    Player<Lineups>().WriteLineupDataToFile();
}

// Gives a battle of a single round; a dungeon battle overwrites the round numbers afterwards.
CombatBaseData BaseDataOf(const Combat_Unit_Data& record, CombatType type) {
    constexpr int8_t kEnemyDestroyed = 1;
    return {.combat_type = type,
            .scene_id = record.scene_id,
            .scene_round = 1,
            .scene_round_count = 1,
            .enemy_destroyed = record.result == kEnemyDestroyed};
}

const char* NewcomerFile(int32_t number) {
    if (number == 1) return "assets/combat_001.dat";
    return number == 2 ? "assets/combat_002.dat" : "assets/combat_003.dat";
}

}  // namespace

void LoadDungeonCombat(const PktSC_AckCombat& answer) {
    // Has to come before the base data is set, because it resets the whole battle.
    Combat().ClearCombatData();
    CombatBaseData& base = Combat().battle.base = BaseDataOf(answer.battle, CombatType::Dungeon);
    base.scene_round = answer.sceneRound;
    base.scene_round_count = answer.sceneRoundCount;
    base.team_relive_max = answer.reliveLimit;
    base.team_destroy_count = answer.destroyCount;
    Combat().reliveCount = answer.reliveCount;
    Combat().battle.SetDropData(answer.drops);
    // The helper is not looked up among the player's cards: the answer brings the template along.
    // Any other card that is not found gets -1.
    LoadRecord(answer.battle, [&](const sMemberInfo& member) {
        return member.pos == answer.helperSlot ? answer.helperTemplateId : TemplateOf(member.cardId, -1);
    });
    SaveLineup(Player<Lineups>().lineupSlots, answer.helperSlot);
}

void StartPlayback() {
    CGameStateManager::SharedManager()->ChangeGameState(GameStateType::Combat);
    // Raised after the change of state, so listeners already find the game in combat.
    RaiseEvent<GED_COMABT_DATA_INITED>();
}

void EnterPvPCombat(const Combat_Unit_Data& record, CombatType type) {
    Combat().ClearCombatData();
    Combat().battle.base = BaseDataOf(record, type);
    // A card that is not found falls back on the card number from the record.
    LoadRecord(record, [](const sMemberInfo& member) { return TemplateOf(member.cardId, member.cardId.cardId); });
    SaveLineup(Player<Lineups>().pvpLineupSlots);
    StartPlayback();
}

void SetCombatUnitData(int32_t number) {
    const std::optional<Bytes> file = engine::Files::shared().archive().read(NewcomerFile(number));
    // Everything that can fail is done before the first change, so a bad file leaves the current
    // battle as it is.
    const std::optional<Combat_Unit_Data> record = file && !file->empty() ? ReadBattleImage(*file) : std::nullopt;
    if (!record) return;
    // The index is in range because LoadRecord asks only for positions on the player's side.
    LoadRecord(*record, [](const sMemberInfo& member) { return kNewcomerTemplates[member.pos]; });
    SaveLineup(Player<Lineups>().lineupSlots);
    RaiseEvent<GED_COMABT_DATA_INITED>();
}

}  // namespace tavimor
