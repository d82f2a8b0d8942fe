#include "core/table_columns.h"

#include "core/tables/animals.h"
#include "core/tables/arena.h"
#include "core/tables/audio.h"
#include "core/tables/cards.h"
#include "core/tables/chips.h"
#include "core/tables/combat.h"
#include "core/tables/crusade.h"
#include "core/tables/dictionary.h"
#include "core/tables/drops.h"
#include "core/tables/dungeons.h"
#include "core/tables/equipment.h"
#include "core/tables/filter_words.h"
#include "core/tables/game_config.h"
#include "core/tables/gems.h"
#include "core/tables/invite_tasks.h"
#include "core/tables/items.h"
#include "core/tables/monsters.h"
#include "core/tables/online_rewards.h"
#include "core/tables/player_levels.h"
#include "core/tables/player_names.h"
#include "core/tables/posts.h"
#include "core/tables/quests.h"
#include "core/tables/robots.h"
#include "core/tables/shop.h"
#include "core/tables/skill_effects.h"
#include "core/tables/skills.h"
#include "core/tables/treasures.h"
#include "core/tables/tutorial.h"
#include "core/tables/vip.h"
#include "core/tables/windows.h"

namespace tavimor {
namespace {

constexpr TableDeclaration kDeclarations[] = {
    {Table::Windows, "ui", kWindows},
    {Table::Strings, "str", kStrings},
    {Table::Audio, "audio", kAudio},
    {Table::Quests, "quest", kQuests},
    {Table::FilterWords, "filterWord", kFilterWords},
    {Table::DungeonNodes, "trench", kDungeonNodes},
    {Table::HiddenDungeons, "hideduplicate", kHiddenDungeons},
    {Table::LogicScripts, "logicScript", kLogicScripts},
    {Table::Dungeons, "duplicate", kDungeons},
    {Table::Newcomer, "newcomer", kNewcomer},
    {Table::OnlineRewards, "onlinecards", kOnlineRewards},
    {Table::StudyTips, "study", kStudyTips},
    {Table::OnlineRewardTips, "onlinecards_new", kOnlineRewardTips},
    {Table::StormNodes, "forceattack", kStormNodes},
    {Table::MessageBoxes, "MassageBox", kMessageBoxes},
    {Table::InstanceScenes, "Instance_scene", kInstanceScenes},
    {Table::InstanceNodes, "Instance_trench", kInstanceNodes},
    {Table::InstanceParts, "Instance_part", kInstanceParts},
    {Table::NewHandSteps, "newhandsteps", kNewHandSteps},
    {Table::NewHandParts, "NewHandPart", kNewHandParts},
    {Table::NewHandEvents, "NewHandEvent", kNewHandEvents},
    {Table::Dramas, "drama", kDramas},
    {Table::ActiveTasks, "ActiveTask", kActiveTasks},
    {Table::ActivityDungeonNotes, "", kActivityDungeonNotes},
    {Table::InviteTasks, "", kInviteTasks},
    {Table::InstanceNotes, "", kInstanceNotes},
    {Table::PlayerLevels, "playerlevelup", kPlayerLevels},
    {Table::Monsters, "monster", kMonsters},
    {Table::Cards, "cards", kCards},
    {Table::CardEvolution, "cardevolution", kCardEvolution},
    {Table::CardLevels, "cardlevelup", kCardLevels},
    {Table::Suits, "suit", kSuits},
    {Table::CardFightStands, "cardfightstand", kCardFightStands},
    {Table::Restrictions, "restriction", kRestrictions},
    {Table::Professions, "profparam", kProfessions},
    {Table::BaseAttributes, "baseattr", kBaseAttributes},
    {Table::CardBook, "book", kCardBook},
    {Table::CardExchanges, "cardsexchange", kCardExchanges},
    {Table::Animals, "annimal", kAnimals},
    {Table::CardCollection, "", kCardCollection},
    {Table::CombatScenes, "combatSceneInfo", kCombatScenes},
    {Table::SkillEffects, "skillEffect", kSkillEffects},
    {Table::Treasures, "treasure_new", kTreasures},
    {Table::Posts, "post", kPosts},
    {Table::ActiveSkills, "initiativeskill", kActiveSkills},
    {Table::GeneralSkills, "genskill", kGeneralSkills},
    {Table::CaptainSkills, "captainskill", kCaptainSkills},
    {Table::ComboSkills, "comboskill", kComboSkills},
    {Table::Vip, "vip", kVip},
    {Table::GameConfig, "gameconfig", kGameConfig},
    {Table::CaptainSkillBonuses, "captainskill", kCaptainSkillBonuses},
    {Table::Shop, "shop", kShop},
    {Table::Peerages, "post", kPeerages},
    {Table::PlayerNames, "playername", kPlayerNames},
    {Table::GeneralSkillEffects, "genskillEffect", kGeneralSkillEffects},
    {Table::Conditions, "condition", kConditions},
    {Table::Robots, "robot", kRobots},
    {Table::ArenaRankRewards, "arenareward", kArenaRankRewards},
    {Table::SkillReadyScenes, "hero_inskill_ready", kSkillReadyScenes},
    {Table::ArenaRewards, "", kArenaRewards},
    {Table::TeamReviveCosts, "", kTeamReviveCosts},
    {Table::ReviveCosts, "", kReviveCosts},
    {Table::PassiveSkills, "", kPassiveSkills},
    {Table::Battlefields, "battlefield", kBattlefields},
    {Table::Drops, "dropout", kDrops},
    {Table::Equipment, "equipment", kEquipment},
    {Table::Chips, "chip", kChips},
    {Table::Items, "item", kItems},
    {Table::EquipmentLevels, "equipmentlevelvalue", kEquipmentLevels},
    {Table::PlunderChips, "chip", kPlunderChips},
    {Table::ChipProtection, "chipprotect", kChipProtection},
    {Table::CrusadeBosses, "battleduplicate", kCrusadeBosses},
    {Table::Gems, "diamond", kGems},
    {Table::EquipmentRefine, "equipmentrefine", kEquipmentRefine},
    {Table::EquipmentRefineCosts, "equipmentrefinecost", kEquipmentRefineCosts},
};

}  // namespace

std::span<const TableDeclaration> DeclaredTables() { return kDeclarations; }

}  // namespace tavimor
