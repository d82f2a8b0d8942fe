// The script functions that compute a card's attributes, for the `scripts` of the columns that the formulas read.
#pragma once

namespace tavimor {

// Those that give the hp and the attack.
inline constexpr char kHpAndAttackFunctions[] =
    "GetHeroBaseInfo, GetHeroBaseInfo_Inherit, GetHeroBaseInfoEx, GetHeroEvolveBaseInfo, GetHeroAttrByAllotPoint, "
    "GetHeroAttrByUpgrade, GetHeroAttrByBreach, GetHeroAttrByQualityUp, GetValueUseEquip";
// Those that give the defence and the magic defence.
inline constexpr char kDefenseFunctions[] =
    "GetHeroBaseInfo, GetHeroBaseInfo_Inherit, GetHeroBaseInfoEx, GetHeroEvolveBaseInfo, GetHeroAttrByAllotPoint, "
    "GetHeroAttrByUpgrade, GetValueUseEquip";
inline constexpr char kCelerityFunctions[] =
    "GetHeroBaseInfo, GetHeroBaseInfo_Inherit, GetHeroBaseInfoEx, GetHeroAttrByAllotPoint, GetValueUseEquip";
// Those that give the hit, dodge and critical rates.
inline constexpr char kRateFunctions[] =
    "GetHeroBaseInfo, GetHeroBaseInfoEx, GetHeroAttrByAllotPoint, GetValueUseEquip";
// Those that count the points of the player's treasures with a card's own.
inline constexpr char kTotalPointFunctions[] =
    "GetHeroBaseInfo_Inherit, GetHeroBaseInfoEx, GetHeroEvolveBaseInfo, GetHeroAttrByUpgrade, GetHeroAttrByBreach, "
    "GetValueUseEquip";

}  // namespace tavimor
