#include <cstdlib>

#include "core/audio_manager.h"
#include "player/session.h"
#include "support/engine/java_recorder.h"
#include "support/game/game_test.h"

namespace tavimor::test {
namespace {

using SystemFunctions = GameTest;
using testing::ElementsAre;

TEST_F(SystemFunctions, IntegerArithmeticAndItsArgumentErrors) {
    ExpectCalls({
        {"Global:GetRemainder(-7, 3), Global:GetRemainder('7', -3.9)", "-1 1"},
        {"Global:GetRemainder(7, 0), Global:GetRemainder(-2^31, -1)", "0 0"},
        {"Global:GetInt32Bit(2^31, 31), Global:GetInt32Bit(2^32 - 1, 32), Global:GetInt32Bit(-1, 0)", "1 0 0"},
        {"Global.GetRemainder(7, 3)", "ToLua Error 'CGlobalScriptFuntion::GetRemainder' Param 1 is not Global."},
        {"Global:GetRemainder(7)", "ToLua Error 'CGlobalScriptFuntion::GetRemainder' Param 3 is not Number."},
        {"Global:SetEffectEnable(1)", "ToLua Error 'CGlobalScriptFuntion::SetEffectEnable' Param 2 is not Bool."},
        {"GameState.StateChangeToRun()",
         "ToLua Error 'CScriptFuntionGameState::StateChangeToRun' Param 1 is not GameState."},
    });
}

TEST_F(SystemFunctions, CalendarFollowsTheServersClockInTheDevicesZone) {
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    Session().serverTimeDiff = 100;
    clock.Advance(2.5);
    ExpectCalls({
        {"Global:GetLocalTime()", "2023 11 15 6 15 2"},
        {"Global:GetSyncTime() - Global:GetLocalTimeIntegral()", "22502"},
        {"Global:gettimeofday()", "1700000002 500000"},
        {"Global:GetGameRunTime()", "2"},
    });
}

TEST_F(SystemFunctions, ReachTheAppAndTheScreen) {
    JavaRecorder java;
    java.results["getVersionName"] = std::string("2.1");
    RunChunk(
        "Global:OpenURL('http://a/;b') Global:ShowMessageBox('no', 'no') Global:ShowMessageBox('\\214\\208', 't', "
        "true)");
    EXPECT_THAT(java.TakeCalls(), ElementsAre("openURL(http://a/;b)"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("t: 中"));
    EXPECT_EQ(Call("Global:GetVersionString()"), "2.1");
}

TEST_F(SystemFunctions, SoundSwitchesAreStored) {
    RunChunk("Global:SetEffectEnable(false)");
    CGameAudioManager::SharedManager()->SetEffectEnable(true);
    Session().GetUserData();
    EXPECT_EQ(Call("Global:IsEffectEnable(), Global:IsBackgroundMusicEnable()"), "false true");
}

TEST_F(SystemFunctions, DictionaryTextsTakeOnlyPlainPlaceholders) {
    SetTable(Table::Strings, {{1, {{1, "gain"}, {2, "%s got %s%%\\n%n%d"}}}});
    ExpectCalls({
        {"Global:GetStrByDic('gain')", "%s got %s%%\\n%n%d"},
        {"Global:GetStrByDic('none'), Global:GetStrByDic('none', true) == ''", "nil true"},
        {"Global:GetAnalyseStrByDic('gain', 'Fox', 5)", "Fox got 5%\n%n%d"},
        {"Global:GetAnalyseStrByDic('gain')", ""},
        {"Global:GetAnalyseStrByDic('gain', 1, 2, 3, 4, 5, 6)", ""},
        {"#Global:GetAnalyseStrByDic('gain', ('x'):rep(300), 5)", "255"},
    });
}

TEST_F(SystemFunctions, TableReadersPushTheirCellsInOrder) {
    const Record effect{3, {{1, "a"}, {5, 7}, {8, 0.5}, {11, "k"}, {12, "heal"}, {14, 1.5}, {26, 2.5}, {28, 9}}};
    SetTable(Table::SkillEffects, {effect});
    SetTable(Table::GeneralSkillEffects, {effect});
    SetTable(Table::Suits, {{1, {{1, "1|2|3|4|5"}, {2, "1|2"}}}});
    SetTable(Table::OnlineRewards, {{1, {{4, "8|9"}}}});
    SetTable(Table::MessageBoxes, {{1, {{1, "k"}, {2, "tip"}, {10, "j"}, {11, "k"}, {12, "l"}, {13, "m"}, {15, 4}}}});
    RunChunk(
        "skill = {Global:GetTableData_SkillEffect(3, 'All')} general = {Global:GetTableData_GenSkillEffect(3, 'All')}");
    ExpectCalls({
        {"#skill, skill[5], skill[8], skill[11], skill[12], skill[24]", "24 7 0.5 k 1.5 2.5"},
        {"#general, general[12], general[14], general[26], general[28]", "28 heal 1.5 2.5 9"},
        {"Global:GetTableData_SkillEffect(3, 'HealHitEffect')", "heal"},
        {"Global:GetTableData_SkillEffect(3, 'Order')", ""},
        {"Global:GetTableData_SkillEffect(4, 'All')", ""},
        {"Global:GetTableData_Suit(1, 'itemId')", "1 2 3 4 5"},
        {"Global:GetTableData_Suit(1, 'itemCount')", ""},
        {"Global:GetTableData_OnlineCardsID(1, '1'), Global:GetTableData_OnlineCardsID(1, -1)", "9 -1"},
        {"Global:GetTableData_ArenaReward(0, 'AllRewardNum')", ""},
        {"select(9, Global:GetMassageBoxDataByDic('k'))", "k m j l  4"},
    });
}

}  // namespace
}  // namespace tavimor::test
