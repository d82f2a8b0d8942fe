/*
 * Calls the Lua functions for arithmetic, battle rewards, session settings, time, sound, login
 * values and table rows, and checks what they return or change. A test first lays down its data
 * with SetTable, stored files or session fields, then runs Lua, and reads the outcome back through
 * Lua or from the C++ object behind it. Returned values are compared as one text joined by spaces,
 * so an empty text means no value or an empty one. In a list of calls Lua cuts all but the last to
 * one value: a call without a result shows as nil in front and vanishes at the end.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "combat/dispatcher.h"
#include "core/audio_manager.h"
#include "engine/audio/sound_engine.h"
#include "engine/system/stored_settings.h"
#include "player/login_values.h"
#include "player/session.h"
#include "resources/res_path_manager.h"
#include "support/engine/java_recorder.h"
#include "support/engine/sounds.h"
#include "support/game/game_test.h"

namespace tavimor::test {
namespace {

using SystemFunctions = GameTest;
using testing::ElementsAre;

TEST_F(SystemFunctions, IntegerArithmeticAndItsArgumentErrors) {
    // Numbers are cut towards zero and numeric texts are accepted: '7' and -3.9 become 7 and -3,
    // with remainder 1. Division by zero gives 0, and so does -2^31 by -1, whose quotient does not
    // fit 32 bits. Bit 32 is out of range and gives 0. The object before the colon counts as
    // parameter 1, so the second number is parameter 3 in the errors.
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

// The tutorial's battle has no server: its script sets the rewards that the result screen shows.
TEST_F(SystemFunctions, AnOfflineBattlesRewardsComeFromItsScript) {
    // A reference, so the checks below follow each change that the scripts make to the results.
    const sCombatReward& reward = Combat().results.reward;
    // Setting the card reward clears the equipment, so the 40 is gone afterwards. The third
    // argument is the number of cards: 2 with one id given leaves the second place at 0.
    RunChunk(
        "Global:SetOffLineCombat(true) Global:AddRewardEquipmentData(1, 40) Global:AddRewardCardData(7, 8, 2, 101)");
    EXPECT_EQ(Call("Global:IsOffLineCombat()"), "true");
    EXPECT_THAT(reward.values, ElementsAre(7, 8, 0, 0));
    EXPECT_THAT(reward.cards, ElementsAre(101, 0));
    EXPECT_TRUE(reward.equipment.empty());

    ExpectCalls({
        {"Global:AddRewardEquipmentData(3, 5, 'six')",
         "ToLua Error 'CGlobalScriptFuntion::AddRewardEquipmentData' Param 4 is not Number."},
        {"Global:AddRewardCardData(1)", "ToLua Error 'CGlobalScriptFuntion::AddRewardCardData' Param 3 is not Number."},
    });
    // The equipment call fails at its third argument but keeps the 5 it had read by then. The card
    // call fails before it changes anything, so both lists stay as they were.
    EXPECT_THAT(reward.equipment, ElementsAre(5));
    EXPECT_THAT(reward.cards, ElementsAre(101, 0));

    // Without a card count the call leaves no cards, and it clears the equipment again. A nil is
    // accepted as false for the switch.
    RunChunk("Global:AddRewardCardData(1, 2) Global:SetOffLineCombat(nil)");
    EXPECT_TRUE(reward.cards.empty());
    EXPECT_TRUE(reward.equipment.empty());
    EXPECT_EQ(Call("Global:IsOffLineCombat()"), "false");
}

TEST_F(SystemFunctions, TheSessionKeepsWhatScriptsSetInIt) {
    RunChunk("Global:SetPerfectChipPrefered(2.7) Global:SetNewcomerSchedule(3) Global:SetMaxNewcomerSchedule(-9.5)");
    // A second settings object opened on the same file sees the value, so the setter has written
    // it to disk. The 2.7 is stored as 2, and below -9.5 comes back as -9: both are cut towards
    // zero.
    EXPECT_EQ(engine::StoredSettings(home.Path("settings.json")).getInt("PerfectChipPrefered"), 2);
    ExpectCalls({
        {"Global:IsPerfectChipPrefered(), Global:GetNewcomerSchedule(), Global:GetMaxNewcomerSchedule()", "2 3 -9"},
        {"Global:IsNewcomer(), Global:GetDevicePlatform()", "0 2"},
    });
}

TEST_F(SystemFunctions, CalendarFollowsTheServersClockInTheDevicesZone) {
    setenv("TZ", "Asia/Shanghai", 1);
    // The C library has to be told to read the changed TZ, or local times could still be worked
    // out in the former zone.
    tzset();
    Session().serverTimeDiff = 100;
    clock.Advance(2.5);
    // The clock stands at 1700000002.5, which is 22:13:22 UTC. The server's 100 seconds make it
    // 22:15:02, and eight hours for the zone 6:15:02 on the next day. The difference of 22502 is
    // the time since local midnight: 6 * 3600 + 15 * 60 + 2. gettimeofday leaves the server's
    // offset out.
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
    // The box without a third argument does not show; the one with true does. Its text is given as
    // the GBK bytes 214 208 and arrives as UTF-8.
    RunChunk(
        "Global:OpenURL('http://a/;b') Global:ShowMessageBox('no', 'no') Global:ShowMessageBox('\\214\\208', 't', "
        "true)");
    EXPECT_THAT(java.TakeCalls(), ElementsAre("openURL(http://a/;b)"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("t: 中"));
    EXPECT_EQ(Call("Global:GetVersionString()"), "2.1");
    // The version's parts come twice, first as plain numbers and then padded to two digits; the
    // leading 2 and 1 are those of the app's version name.
    EXPECT_EQ(Call("Global:GetClientVer()"), "2 1 7 0 02 01 07 00");
}

TEST_F(SystemFunctions, MusicStopsAtOnceUnlessGivenAFadeTime) {
    engine::SoundEngine& sound = engine::SoundEngine::shared();
    const std::string track = home.Write("track.wav", LongWav());
    // The frame has no length, so the track is playing without any time having passed.
    const auto play = [&] {
        CGameAudioManager::SharedManager()->SetBackgroundMusic(track, 0);
        RunFrames(1, 0);
        ASSERT_EQ(sound.backgroundMusic(), track);
    };
    play();
    // A text that is no number counts as no fade time, so the music ends without a frame being
    // run.
    RunChunk("Global:StopBackgroundMusic('soon')");
    EXPECT_EQ(sound.backgroundMusic(), "");
    play();
    // A numeric text is a fade time. Half of the 1.5 seconds leaves the track playing at volume
    // 0.5, and the other half ends it.
    RunChunk("Global:StopBackgroundMusic('1.5')");
    RunFrames(1, 0.75);
    EXPECT_EQ(sound.backgroundMusic(), track);
    EXPECT_FLOAT_EQ(sound.backgroundMusicVolume(), 0.5);
    RunFrames(1, 0.75);
    EXPECT_EQ(sound.backgroundMusic(), "");
    play();
    RunChunk("Global:SetBackgroundMusicEnable(false)");
    EXPECT_EQ(sound.backgroundMusic(), "");
    // The session's copy is set wrong on purpose: the reload turns it back to false only if the
    // Lua switch was stored.
    Session().bgMusicEnable = true;
    Session().GetUserData();
    EXPECT_FALSE(Session().bgMusicEnable);

    RunChunk("Global:SetEffectEnable(false) Global:PlayEffect('" + track + "')");
    EXPECT_EQ(sound.playingEffectCount(), 0);
    RunChunk("Global:SetEffectEnable(true) Global:PlayEffect('" + track + "')");
    EXPECT_EQ(sound.playingEffectCount(), 1);
}

TEST_F(SystemFunctions, LoginValuesAndTheResourceMode) {
    // Larger than a signed 32-bit number can hold (2147483647), so the time must reach Lua without
    // being narrowed.
    Player<LoginValues>().loginTime = 4'000'000'000;
    // A nil port makes the second call change nothing, and the failing call below does not either,
    // so the first host, port and id remain. The numbers 8080 and 12 pass as texts, since Lua
    // converts them.
    RunChunk("Global:SetLoginInfo('host', 8080, 12) Global:SetLoginInfo('other', nil, 'x')");
    ExpectCalls({
        {"Global:SetLoginInfo('other', 'port')",
         "ToLua Error 'CGlobalScriptFuntion::SetLoginInfo' Param 4 is not String."},
        {"Global:GetConnectData()", "host 8080 12"},
        {"Global:GetGameServerInfoByIndex(-1)", "0   0 4 0 0 false"},
        {"select(2, Global:GetConnectDefaultData())", "6379"},
        {"Global:GetPlayerLoginTime()", "4000000000"},
        {"Global:IsPackageRes()", "false"},
    });
    // The mode with a data file and a patch counts as packaged, the one with a path list does not;
    // switching back shows that the answer follows the latest mode.
    CCResPathManager::sharedManager()->SetResMode("data.dat", 0, "patch.dat");
    EXPECT_EQ(Call("Global:IsPackageRes()"), "true");
    CCResPathManager::sharedManager()->SetResMode("paths.xml");
    EXPECT_EQ(Call("Global:IsPackageRes()"), "false");
}

// Here the first switch is what makes the session, which hands the stored switches to the audio manager.
TEST_F(SystemFunctions, TheFirstSwitchesSetHoldInTheAudioManager) {
    // The effect switch is set second, after the session has passed on its stored values, and must
    // not be lost to them.
    RunChunk("Global:SetVibrateEnable(true) Global:SetEffectEnable(false)");
    EXPECT_EQ(Call("Global:IsVibrateEnable(), Global:IsEffectEnable()"), "true false");
    EXPECT_TRUE(Session().vibrateEnable);
}

TEST_F(SystemFunctions, SoundSwitchesAreStored) {
    RunChunk("Global:SetEffectEnable(false)");
    // Set on the audio manager directly, the switch is not stored, so the reload brings back the
    // false that Lua had saved.
    CGameAudioManager::SharedManager()->SetEffectEnable(true);
    Session().GetUserData();
    EXPECT_EQ(Call("Global:IsEffectEnable(), Global:IsBackgroundMusicEnable()"), "false true");
}

TEST_F(SystemFunctions, DictionaryTextsTakeOnlyPlainPlaceholders) {
    // In memory the text holds a backslash and an n, not a line break. Plain lookup returns it
    // untouched, while formatting turns it into a line break and %% into a percent sign. %n, which
    // in printf writes through a pointer, must come out as written. No values or six of them give
    // an empty text, and a long result is cut at 255 bytes.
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

// A GBK character whose second byte is a backslash, such as \xD5\x5C, is no mark, nor is one that a lead byte at the
// end leaves alone. The bytes come back in hexadecimal.
TEST_F(SystemFunctions, DictionaryTextsWithMarksKeepTheirCharacters) {
    // The reader has to step over a two-byte character as a whole. In D5 5C 6E the 5C belongs to
    // the character and the n stays; in D5 5C 5C 6E the second 5C starts a mark, which becomes 0A.
    // Of two plain backslashes before an n, the first stays and the second forms the mark.
    const struct {
        const char* key;
        const char* text;
        const char* bytes;
    } kCases[] = {
        {"character", "\xD5\x5Cn", "D5 5C 6E"},
        {"mark", "a\\nb", "61 0A 62"},
        {"characterThenMark", "\xD5\x5C\\n", "D5 5C 0A"},
        {"characterThenBackslash", "\xD5\x5C\\", "D5 5C 5C"},
        {"doubledBackslash", "\\\\n", "5C 0A"},
        {"leadByteAtTheEnd", "\\n\xD5", "0A D5"},
        {"aroundAMark", "\xB0\xA1\\n\xB0\xA1", "B0 A1 0A B0 A1"},
    };
    std::vector<Record> rows;
    // Row ids count up from 1, as the size is read before the row is added.
    for (const auto& [key, text, bytes] : kCases)
        rows.push_back({static_cast<int>(rows.size() + 1), {{1, key}, {2, text}}});
    SetTable(Table::Strings, rows);
    // gsub also returns a count, which the single local drops; sub(2) takes off the leading space.
    RunChunk(
        "function MarkedBytes(key)\n"
        "    local hex = Global:GetStrByDic(key, true):gsub('.', function(c) return (' %02X'):format(c:byte()) end)\n"
        "    return hex:sub(2)\n"
        "end\n");
    for (const auto& [key, text, bytes] : kCases) EXPECT_EQ(Call(fmt::format("MarkedBytes('{}')", key)), bytes) << key;
    // The formatted text reads its marks the same way.
    EXPECT_EQ(Call("Global:GetAnalyseStrByDic('character', 'x'):byte(1, -1)"), "213 92 110");
}

TEST_F(SystemFunctions, TableReadersPushTheirCellsInOrder) {
    // Values differ from column to column, so a shifted column shows. The skill reader passes over
    // columns 12 and 13: column 14 comes 12th and column 26 comes 24th, which makes 24 values. The
    // general reader keeps all 28 at their column's number.
    const Record effect{3, {{1, "a"}, {5, 7}, {8, 0.5}, {11, "k"}, {12, "heal"}, {14, 1.5}, {26, 2.5}, {28, 9}}};
    SetTable(Table::SkillEffects, {effect});
    SetTable(Table::GeneralSkillEffects, {effect});
    // Five item ids are complete and are returned, but two counts fall short of five, so that key
    // gives nothing.
    SetTable(Table::Suits, {{1, {{1, "1|2|3|4|5"}, {2, "1|2"}}}});
    SetTable(Table::OnlineRewards, {{1, {{4, "8|9"}}}});
    // From the ninth value on, the cells come out in the order 11, 13, 10, 12, then a blank and
    // column 15, hence "k m j l  4".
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

TEST_F(SystemFunctions, FixedCellsOfRowsAndKeys) {
    SetTable(Table::PlayerLevels, {{3, {{1, 10}, {2, -20}, {3, 30}, {4, 40}, {5, 50}}}});
    SetTable(Table::CombatScenes,
             {{2, {{1, "begin"}, {2, "back"}, {3, "end"}, {4, "win"}, {5, "push.mp3"}, {6, "final.mp3"}}}});
    SetTable(Table::Posts, {{0, {{1, "Captain"}, {10, 0.5}}}});
    SetTable(Table::Conditions, {{5, {{1, "name"}, {2, "icon"}, {3, "effect"}}}});
    // The ids are picked by an index from 0: 1 gives 9 and '2' gives 12. An index outside the list
    // gives -1, while a text that is no number counts as 0 and gives 3. A missing row gives no
    // value at all.
    SetTable(Table::OnlineRewards, {{1, {{1, 30}, {2, -2}, {3, 4}, {4, "3|9|12"}}}});
    SetTable(Table::Suits, {{1, {{1, "1|2|3|4"}, {2, "5|4|3|2|1"}, {3, "two"}, {4, "four"}}}});
    // Keys are matched with their case, so 'title' finds the post's cell and 'Title' nothing.
    // 'All' is a key of some tables only: a condition answers it with icon and effect, without the
    // name, and a combat scene with nothing.
    ExpectCalls({
        {"Global:GetTableData_Player(3)", "10 -20 30 40 50"},
        {"Global:GetTableData_Player(4), Global:GetTableData_Player(-1)", "nil"},
        {"Global:GetTableData_CombatScene(2, 'BeginAreaImage'), Global:GetTableData_CombatScene(2, 'BackgroundImage')",
         "begin back"},
        {"Global:GetTableData_CombatScene(2, 'EndAreaImage'), Global:GetTableData_CombatScene(2, 'WinAreaImage')",
         "end win"},
        {"Global:GetTableData_CombatScene(2, 'PushBGMFile'), Global:GetTableData_CombatScene(2, 'FinalBGMFile')",
         "push.mp3 final.mp3"},
        {"Global:GetTableData_CombatScene(2, 'All'), Global:GetTableData_CombatScene(3, 'BeginAreaImage')", "nil"},
        {"Global:GetTableData_Post(0, 'title'), Global:GetTableData_Post(0, 'Title')", "Captain"},
        {"Global:GetTableData_Condition(5, 'Effect'), Global:GetTableData_Condition(5, 'All')", "effect icon effect"},
        {"Global:GetTableData_Condition(5, 'Icon'), Global:GetTableData_Condition(6, 'Icon')", "icon"},
        {"Global:GetTableData_OnlineCards(1, 'CoolDown'), Global:GetTableData_OnlineCards(1, 'Type')", "30 -2"},
        {"Global:GetTableData_OnlineCards(1, 'Times'), Global:GetTableData_OnlineCards(1, 'times')", "4"},
        {"Global:GetTableData_OnlineCardsID(1, 1), Global:GetTableData_OnlineCardsID(1, '2')", "9 12"},
        {"Global:GetTableData_OnlineCardsID(1, 3), Global:GetTableData_OnlineCardsID(1, -1)", "-1 -1"},
        {"Global:GetTableData_OnlineCardsID(1, 'x'), Global:GetTableData_OnlineCardsID(2, 0)", "3"},
        {"Global:GetTableData_Suit(1, 'desc')", "two four"},
        {"Global:GetTableData_Suit(1, 'itemCount')", "5 4 3 2 1"},
        {"Global:GetTableData_Suit(1, 'itemId'), Global:GetTableData_Suit(2, 'desc')", "nil"},
        {"Global:GetTableData_ArenaReward(1, 'RewardType'), Global:GetTableData_ArenaReward(1, 'AllRewardNum')", "nil"},
        {"Global:GetTableData_CardMap(0), Global:GetTableData_PassiveSkill(1, 'Name')", "nil"},
    });
}

// Each cell from the column that its Part gives, read as the Part types it.
TEST_F(SystemFunctions, RowGettersTakeEachCellFromItsColumn) {
    SetTable(Table::Peerages, {{2,
                                {{1, "t1"},
                                 {2, "t2"},
                                 {3, "t3"},
                                 {4, "t4"},
                                 {5, "t5"},
                                 {6, 6},
                                 {7, 7},
                                 {8, 8},
                                 {9, 9},
                                 {10, 0.5},
                                 {11, 1.5},
                                 {12, 2.5},
                                 {13, 3.5},
                                 {14, 4.5},
                                 {15, 15}}}});
    // Column 32 of a card names its ready scene and column 10 comes back ahead of the scene's
    // texts: card 7 leads to row 4 and gives 3, ready, set, go. Card 8 names a scene that is not
    // there, and card 9 does not exist.
    SetTable(Table::Cards, {{7, {{10, 3}, {32, 4}}}, {8, {{32, 5}}}});
    SetTable(Table::SkillReadyScenes, {{4, {{1, "ready"}, {2, "set"}, {3, "go"}, {4, "more"}}}});
    SetTable(Table::Robots, {{9,
                              {{1, 1},
                               {2, "Bot"},
                               {3, "c"},
                               {4, "g"},
                               {5, "b"},
                               {6, 60},
                               {7, "7|8"},
                               {8, "2|3"},
                               {9, 9},
                               {10, 10},
                               {11, "head.png"}}}});
    SetTable(Table::Treasures, {{2, {{1, "Seal"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, 6}}}});
    // The extra parentheses make the getter's result exactly one value. Without them an unknown
    // key such as 'Money' would hand tostring no argument, which is an error, instead of nil.
    RunChunk(R"(function robot(...)
        local values = {}
        for _, key in ipairs({...}) do values[#values + 1] = tostring((Global:GetTableData_RobotInfo(9, key))) end
        return table.concat(values, ' ')
    end)");
    ExpectCalls({
        {"Global:GetPeeragesInfo(2)", "t1 t2 t3 t4 t5 6 7 8 9 0.5 1.5 2.5 3.5 4.5"},
        {"Global:GetPeeragesInfo(3)", ""},
        {"Global:GetInSkillReadyInfoById(7)", "3 ready set go"},
        {"Global:GetInSkillReadyInfoById(8), Global:GetInSkillReadyInfoById(9)", "nil"},
        {"robot('switch', 'name', 'chips', 'cardgrade', 'breakpoint', 'money')", "1 Bot c g b 60"},
        {"robot('chipid', 'chipnum', 'userlevel', 'rank', 'headicon', 'Money')", "7|8 2|3 9 10 head.png nil"},
        {"Global:GetTreasuerInfo(2)", "Seal c b d 6"},
    });
}

TEST_F(SystemFunctions, TipsAreTheDistinctBoxTextsInByteOrder) {
    // Two rows share the text "b", so four rows make three tips. Byte order is unsigned: 0xC0
    // sorts after the letters, where a signed char would put it first.
    SetTable(Table::MessageBoxes, {{1, {{1, "k1"}, {2, "b"}}},
                                   {2, {{1, "k2"}, {2, "\xC0"}}},
                                   {3, {{1, "k3"}, {2, "a"}}},
                                   {4, {{1, "k4"}, {2, "b"}}}});
    // Of these marks only the backslash with n becomes a line break; the one with t and the lone
    // backslash at the end stay. The conversion asks for a real true: with 1 the text comes back
    // as stored.
    SetTable(Table::Strings, {{1, {{1, "marks"}, {2, "a\\tb\\nc\\"}}}});
    ExpectCalls({
        {"Global:GetMassageTipsNum()", "3"},
        {"Global:GetMassageTipsByIndex(0), Global:GetMassageTipsByIndex(1)", "a b"},
        {"Global:GetMassageTipsByIndex(2) == '\\192'", "true"},
        {"Global:GetMassageTipsByIndex(3) == '', Global:GetMassageTipsByIndex(-1) == ''", "true true"},
        {"Global:GetStrByDic('marks', true) == 'a\\\\tb\\nc\\\\'", "true"},
        {"Global:GetStrByDic('marks', 1) == 'a\\\\tb\\\\nc\\\\'", "true"},
        {"Global:GetMassageBoxDataByDic('k5'), Global:GetMassageBoxDataByDic(nil)", "nil"},
    });
}

}  // namespace
}  // namespace tavimor::test
