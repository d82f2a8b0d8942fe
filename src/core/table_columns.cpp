#include "core/table_columns.h"

#include "core/tables/arena.h"
#include "core/tables/audio.h"
#include "core/tables/combat.h"
#include "core/tables/dictionary.h"
#include "core/tables/filter_words.h"
#include "core/tables/game_config.h"
#include "core/tables/player_names.h"
#include "core/tables/posts.h"
#include "core/tables/robots.h"
#include "core/tables/shop.h"
#include "core/tables/skill_effects.h"
#include "core/tables/skills.h"
#include "core/tables/treasures.h"
#include "core/tables/vip.h"
#include "core/tables/windows.h"

namespace tavimor {
namespace {

constexpr TableDeclaration kDeclarations[] = {
    {Table::Windows, "ui", kWindows},
    {Table::Strings, "str", kStrings},
    {Table::Audio, "audio", kAudio},
    {Table::FilterWords, "filterWord", kFilterWords},
    {Table::CombatScenes, "combatSceneInfo", kCombatScenes},
    {Table::SkillEffects, "skillEffect", kSkillEffects},
    {Table::Treasures, "treasure_new", kTreasures},
    {Table::Posts, "post", kPosts},
    {Table::ActiveSkills, "initiativeskill", kActiveSkills},
    {Table::GeneralSkills, "genskill", kGeneralSkills},
    {Table::CaptainSkills, "captainskill", kCaptainSkills},
    {Table::ComboSkills, "comboskill", kComboSkills},
    {Table::Vip, "vip", kVip},
    {Table::LogicScripts, "logicScript", kLogicScripts},
    {Table::GameConfig, "gameconfig", kGameConfig},
    {Table::CaptainSkillBonuses, "captainskill", kCaptainSkillBonuses},
    {Table::Shop, "shop", kShop},
    {Table::Peerages, "post", kPeerages},
    {Table::PlayerNames, "playername", kPlayerNames},
    {Table::GeneralSkillEffects, "genskillEffect", kGeneralSkillEffects},
    {Table::Conditions, "condition", kConditions},
    {Table::MessageBoxes, "MassageBox", kMessageBoxes},
    {Table::Robots, "robot", kRobots},
    {Table::ArenaRankRewards, "arenareward", kArenaRankRewards},
    {Table::SkillReadyScenes, "hero_inskill_ready", kSkillReadyScenes},
    {Table::ArenaRewards, "", kArenaRewards},
    {Table::TeamReviveCosts, "", kTeamReviveCosts},
    {Table::ReviveCosts, "", kReviveCosts},
    {Table::PassiveSkills, "", kPassiveSkills},
};

}  // namespace

std::span<const TableDeclaration> DeclaredTables() { return kDeclarations; }

}  // namespace tavimor
