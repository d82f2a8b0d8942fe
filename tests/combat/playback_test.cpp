/*
 * Brings small battles to the player as a server's answer, by a direct call, from a file or
 * through script calls, and reads them back as strings through script getters. Getters that take a
 * round and an action give the state after that action, so the expected strings are running
 * totals. The wire and the file must lead to the same results, which the fixture holds once for
 * both. Tests of line-ups reload them from the file, which tells what was saved from what was
 * merely set. Events and requests are taken off as they are checked, so the order of those checks
 * matters.
 */
#include <fmt/core.h>

#include "combat/loading.h"
#include "engine/system/files.h"
#include "player/cards.h"
#include "player/documents.h"
#include "player/lineups.h"
#include "player/user_data.h"
#include "protocol/battle_image.h"
#include "protocol/combat.h"
#include "protocol/user_data.h"
#include "support/engine/zip_files.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Two heroes against one monster. In the second round the monster kills the second hero, and then falls itself.
Combat_Unit_Data Battle() {
    Combat_Unit_Data battle{.result = 1, .scene_id = 4};
    // The monster is listed first but stands at position 7, so a getter that took a list index for
    // a position would return the wrong member.
    battle.members = {
        {.pos = 7, .card_id = 900, .info_value = 5, .hp = 500, .max_hp = 500, .info_byte = 3, .max_anger = 100},
        {.pos = 0, .card_id = 11, .server_id = 2, .hp = 900, .max_hp = 1000, .anger = 20, .max_anger = 100},
        {.pos = 2, .card_id = 12, .server_id = 2, .hp = 300, .max_hp = 300, .max_anger = 100},
    };
    // The two senders stand at entries 1 and 3, with -1 in the others. The second sender is
    // therefore position 2, which the script getter reports as 3, counting from one.
    battle.combined_skills = {
        {.damage = 80, .skill_id = 6, .sender_pos = {-1, 0, -1, 2, -1, -1}, .target_alive = {1, 0, -1, 1, 1, 1}}};
    // This one action carries each kind of side effect that the getters read. The revision for
    // position 255 fits no member; reported from one, it wraps within a byte to 0.
    const Combat_Action_t strike{.skill_id = 40,
                                 .sender_pos = 0,
                                 .targets = {{7, 2, 1, -200}},
                                 .extra_target_flag = 1,
                                 .extra_target = {2, 0, 0, -300},
                                 .trigger_data = {{0, 9, {7, 2}, {{0, 3}}}},
                                 .states = {{7, 12}},
                                 .hp_revises = {{0, 300}, {0, -900}, {255, 1}},
                                 .anger_changes = {{0, 150}, {7, 25}}};
    // 1200 damage is far more than the 300 HP of the hero at position 2, whose HP must stop at 0.
    const Combat_Action_t bite{.skill_id = 41, .sender_pos = 7, .targets = {{2, 0, 0, -1200}, {0, 0, 1, -150}}};
    const Combat_Action_t finish{.skill_id = 40,
                                 .sender_pos = 0,
                                 .targets = {{7, 0, 0, -300}},
                                 .hp_revises = {{2, 100}},
                                 .anger_changes = {{0, 0}}};
    battle.rounds = {{{strike}}, {{bite, finish}}};
    return battle;
}

class Playback : public OnlineTest {
protected:
    static constexpr int64_t kAccountId = 7;

    Playback() {
        CUserDocument::Shared()->Init(kAccountId, 1);
        // By position, so that a column declared in the wrong place fails.
        SetTable(Table::ActiveSkills, {{40, {{4, 2}}}});
        // Columns 13, 15 and 17 come back as the action, the name image and the sound of the
        // combined skill.
        SetTable(Table::ComboSkills, {{6, {{13, "spin"}, {15, "pair.png"}, {17, "boom"}}}});
    }

    static PktSC_AckCombat BattleAnswer() {
        PktSC_AckCombat answer;
        answer.battle = Battle();
        answer.sceneRound = 1;
        answer.sceneRoundCount = 3;
        answer.reliveLimit = 5;
        answer.reliveCount = 2;
        answer.helperSlot = 2;
        answer.helperTemplateId = 77;
        answer.gold = 1234;
        // This total of 500 differs on purpose from the gold at the positions, 100 + 150, so a
        // getter shows which of the two it reads.
        answer.drops = {.gold = 500, .card_count = 1, .chip_count = 3};
        answer.drops.positions[1] = {100, {{DropKind::Chip, 12, 2}, {DropKind{9}, -1, 1}}};
        answer.drops.positions[4].gold = 150;
        return answer;
    }

    // As the next login does, from the file.
    static void ReloadLineups() {
        // Once memory is reset, a line-up that was set but never saved can't show up in the checks
        // that follow.
        Player<Lineups>().Reset();
        CUserDocument::Shared()->Init(kAccountId, 1);
        Player<Lineups>().ReadLineupDataToFile();
    }

    // HP, alive and anger of the two heroes and the monster.
    static std::string StateAfter(int round, int action) {
        const auto of = [&](int position) {
            return Call(fmt::format("Combat:GetMemberRoundAttr({}, {}, {})", position, round, action));
        };
        return fmt::format("{} | {} | {}", of(0), of(2), of(7));
    }

    static void ExpectTheBattle() {
        // Hero 0 goes from 900 by +300 to the cap of 1000, and anger 150 is capped at 100. The
        // monster falls from 500 to 300. The extra target's -300 does not touch hero 2, who keeps
        // 300 HP and stays alive.
        EXPECT_EQ(StateAfter(0, 0), "1000 1 100 | 300 1 0 | 300 1 25");
        EXPECT_EQ(StateAfter(1, 0), "850 1 100 | 0 0 0 | 300 1 25");
        // An anger change holds the new value rather than a difference: 0 takes hero 0 from 100 to
        // 0. The +100 revision gives the fallen hero 2 HP again but leaves the alive flag at 0.
        EXPECT_EQ(StateAfter(1, 1), "850 1 0 | 100 0 0 | 0 0 25");
        // Most positions inside skills, states and revisions are reported from one, with 0 for
        // none, while senders and targets of plain actions are reported from zero. An entry past
        // the end gives -1, 0 or no value at all, depending on the getter. In the combined skill,
        // target 1 is position 7, shown as 8, and target 2 gives nothing because its alive entry
        // is -1.
        ExpectCalls({
            {"Combat:GetRoundTotalNum(), Combat:GetActionTotalNum(1), Combat:GetActionTotalNum(2)", "2 2 0"},
            {"Combat:GetActionData(0, 0)", "0 2 1 40"},
            {"Combat:GetActionData(1, 0)", "7 -1 2 41"},
            {"Combat:GetCombatHitTarget(0, 0, 0)", "7 2 -200 1"},
            {"Combat:GetCombatHitDataByTarget(1, 0, 2)", "0 -1200 0"},
            {"Combat:GetMemberInfo(0)", "1 7 900 3 500 5 0 900 -1 0 100"},
            {"Combat:GetMemberHP(12, 0, 0)", ""},
            {"Combat:GetGenSkillSenderPos(0, 0, 0), Combat:GetGenSkillID(0, 0, 0), Combat:GetGenSkillID(0, 0, 1)",
             "1 9 -1"},
            {"Combat:GetGenSkillTargetPos(0, 0, 0, 0), Combat:GetGenSkillTargetPos(0, 0, 0, 2)", "8 0"},
            {"Combat:GetGenSkillRevisePos(0, 0, 0, 0), Combat:GetGenSkillReviseType(0, 0, 0, 0)", "1 3"},
            {"Combat:GetStateNum(0, 0), Combat:GetStateDate(0, 0, 0)", "1 8 12"},
            {"Combat:GetHpReviseDate(0, 0, 2)", "0 1"},
            {"Combat:GetCombinedSkillDate(0)", "6 2"},
            {"Combat:GetCombinedSkillSenderPos(0, 1), Combat:GetCombinedSkillSound(6)", "3 boom"},
            {"Combat:GetCombinedSkillAction(6), Combat:GetCombinedSkillNameImage(6)", "spin pair.png"},
            {"Combat:GetCombinedSkillAction(7)", ""},
            {"Combat:GetCombinedSkillTargetsDate(0, 1)", "8 0 80 0"},
            {"Combat:GetCombinedSkillTargetsDate(0, 2)", ""},
        });
    }
};

TEST_F(Playback, ADungeonBattleFromTheWireToItsRewards) {
    Bytes body;
    ASSERT_TRUE(BattleAnswer().snd(body));
    RunChunk("Combat:RequestNextRoundCombatData(true)");
    EXPECT_EQ(server.ExpectBody(23), Hex("88776655 44332211 01 01 00"));
    // This answer travels as a compressed frame of raw bytes, so the decoding of the frame is
    // tested along with the battle; the frames run until the game state has changed.
    server.SendBytes(server::MakeCompressedFrame(PktSC_AckCombat::kId, body));
    server.RunUntil([] { return Call("GameState:GetGameState()") == "3"; });
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_GAME_STATE_COMBAT(Enter)", "GED_COMABT_DATA_INITED"));
    ExpectTheBattle();
    EXPECT_EQ(GetUserInfo().golds, 1234);
    // Card 11 is not among the player's cards, so its template is -1, whereas slot 2 belongs to
    // the helper and takes template 77 from the answer. The gold of 250 is the sum over the
    // positions, 100 + 150, not the 500 of the total.
    ExpectCalls({
        {"Combat:GetCombatType(), Combat:GetSceneID(), Combat:IsEnemyDestroyed(), Combat:GetSceneRound()",
         "0 4 true 1 3"},
        {"Combat:GetTeamReliveMaxLimit(), Combat:GetCurrReliveCount()", "5 2"},
        {"(select(3, Combat:GetMemberInfo(1))), (select(3, Combat:GetMemberInfo(2)))", "-1 77"},
        {"Combat:GetComabatDropBeforData()", "250 2 0 0 0"},
        {"Combat:GetComabatDropData(1)", "100 2"},
        {"Combat:GetComabatDropDataByIndex(1, 0)", "2 12 3"},
    });

    // The fallen hero is revived and moves to slot 1; another card is in no slot.
    RunChunk(R"(Combat:SetMemberRelive(12, 2) Combat:SetMemberRelive(99, 2)
                Combat:SetFormation(11, 2, 12, 2, 0, 0, -1, -1, -1, -1, -1, -1)
                Combat:RequestNextRoundCombatData(false))");
    // Two cards are revived: 12 at slot 1 and 99 at ff, which stands for no slot. Then come six
    // slots of eight bytes, little-endian: cards 11 and 12 of server 2, and four empty ones, which
    // make the 64 digits f.
    EXPECT_EQ(server.ExpectBody(23),
              Hex("88776655 44332211 01 00 02 01 ff 01 0b00000002000000 0c00000002000000" + std::string(64, 'f')));
    server.Answer(BattleAnswer());
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_COMABT_DATA_INITED"));
    RunChunk("Combat:RequestNextRoundCombatData(false)");
    // The revivals and the formation went out with the request before; they must not be sent a
    // second time.
    EXPECT_EQ(server.ExpectBody(23), Hex("88776655 44332211 00 00"));
    server.Answer(BattleAnswer());
    TakeEvents();

    RunChunk("Combat:RequestCombatReward(true)");
    EXPECT_EQ(server.ExpectBody(33), Hex("88776655 44332211 01"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47, 25, 12));
    PktSC_AckUserData userData = WithResult<PktSC_AckUserData>(0);
    // The ranking row of user 5 must show this current name instead of the "Old" that the
    // statement carries.
    GetUserInfo().userId = 5;
    GetUserInfo().name = "Renamed";
    PktSC_CombatStatement statement;
    statement.reward.rewardValue2 = 60;
    statement.reward.rewardValue4 = 3;
    statement.reward.drops = {
        {DropKind::Chip, 12, 4}, {DropKind::Equipment, -1}, {DropKind{9}, 1}, {DropKind::Card, 30, 1}};
    // The second id needs more than 32 bits, 2 * 2^32 + 5 = 8589934597, so cutting it short would
    // show as 5.
    statement.ranks = {{4, -1, "Other", 90, 31}, {5, (int64_t{2} << 32) + 5, "Old", 80, 32}};
    server.Answer(statement);
    // The statement's data can be read at once, but the reward event waits for the user data,
    // which is answered further down.
    EXPECT_THAT(TakeGameEvents(), IsEmpty());
    // The last six numbers count drops by kind: one card, no equipment and one chip. The equipment
    // with id -1 and the drop of kind 9 are left out.
    ExpectCalls({
        {"Combat:GetRewardBaseData()", "0 60 0 3 1 0 1 0 0 0"},
        {"Combat:GetRewardCardInfo(0), Combat:GetRewardChipInfo(0)", "30 12 4"},
        {"Combat:GetCombatRankingData(0)", "90 Other 31 4 -1"},
        {"Combat:GetCombatRankingData(1)", "80 Renamed 32 5 8589934597"},
        {"Combat:IsHaveAfter(), Combat:GetSelfCombatShareDate()", "false 80 Renamed 32 5 8589934597"},
    });
    server.Answer(userData);
    EXPECT_THAT(TakeGameEvents(), Contains("GED_COMABT_REWARD"));
}

TEST_F(Playback, TheLineUpThatFoughtIsSaved) {
    Player<Cards>().AddCard({.id = {11, 2}, .templateId = 5});
    server.Answer(BattleAnswer());
    EXPECT_EQ(Call("(select(3, Combat:GetMemberInfo(1)))"), "5");
    ReloadLineups();
    // The last number marks the helper, who fought in slot 2.
    ExpectCalls({{"Global:GetLineupDataItem(0)", "11 2 0"}, {"Global:GetLineupDataItem(2)", "12 2 1"}});
}

TEST_F(Playback, APvPBattleRewritesOnlyThePvPLineUpButSavesTheDungeonOne) {
    RunChunk("Global:SetLineupDataItem(0, 5, 2, 1) Global:SetPvPLineupDataItem(1, 6, 2, 0)");
    EnterPvPCombat(Battle(), CombatType::Arena);
    // Slot 1 held card 6 before the battle and is now empty, because the whole PvP line-up is
    // replaced by the one that fought.
    ExpectCalls({{"Global:GetPvPLineupDataItem(1)", "4294967295 -1 0"}, {"Global:GetPvPLineupDataItem(2)", "12 2 0"}});

    // The same formation again saves nothing.
    RunChunk("Global:SetLineupDataItem(0, 7, 2, 0)");
    EnterPvPCombat(Battle(), CombatType::Arena);
    ReloadLineups();
    // The first battle wrote card 5 to the file. Card 7 was set afterwards and lived in memory
    // only, so the reload brings back 5.
    EXPECT_EQ(Call("Global:GetLineupDataItem(0)"), "5 2 1");
}

TEST_F(Playback, TheSameBattleFromAFile) {
    Bytes image;
    ASSERT_TRUE(WriteBattleImage(image, Battle()));
    const std::string whole(AsText(image));
    engine::Files::shared().setArchivePath(WriteZip(
        home.Path("app.zip"), {{"assets/combat_003.dat", whole}, {"assets/combat_002.dat", whole.substr(0, 100)}}));

    // The archive has no battle for this number, so no event is raised.
    RunChunk("Global:SetCombatUnitData(1)");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // The first 100 bytes hold the header and the one combined skill, and no counts of rounds or members.
    RunChunk("Global:SetCombatUnitData(2)");
    EXPECT_THAT(TakeEvents(), ElementsAre("GED_COMABT_DATA_INITED"));
    ExpectCalls({{"Combat:GetRoundTotalNum(), Combat:GetMemberNum(), Combat:GetCombinedSkillNum()", "0 0 1"},
                 {"Combat:GetCombinedSkillDate(0)", "6 2"}});
    // Number 7 leads to combat_003.dat, the complete image, so the full set of results must hold
    // again after the cut one.
    RunChunk("Global:SetCombatUnitData(7)");
    EXPECT_THAT(TakeEvents(), ElementsAre("GED_COMABT_DATA_INITED"));
    ExpectTheBattle();
    // The scene is -1 here, not the 4 that the battle was built with.
    EXPECT_EQ(Call("Combat:GetSceneID(), (select(3, Combat:GetMemberInfo(2)))"), "-1 320");
    ReloadLineups();
    ExpectCalls({{"Global:GetLineupDataItem(0)", "11 2 0"}, {"Global:GetLineupDataItem(2)", "12 2 0"}});
}

TEST_F(Playback, ABattleBuiltByScriptShowsNothingOfTheLast) {
    EnterPvPCombat(Battle(), CombatType::Arena);
    EXPECT_EQ(Call("Combat:GetCombatType(), Combat:GetSceneRound()"), "7 1 1");
    // The first action comes before there is a round and the first hit before there is an action,
    // so the values of 9 must leave no trace. The valid action brings its own first target, and
    // the hit pushed after it becomes the second.
    RunChunk(R"(Combat:SetOffline_ClearCombatMember() Combat:SetOffline_SetSceneInfo(12, false, 1, 3)
                Combat:SetOffline_PushCombatMember(0, 0, 17, 1, 2^31 - 1, 2)
                Combat:SetOffline_PushCombatActionData(9, 9, 9, 9, 9, 9)
                Combat:SetOffline_AddCombatRound() Combat:SetOffline_PushCombatHitTarget(9, 9, 9, 9)
                Combat:SetOffline_PushCombatActionData(6, 1, 0, 0, 2^31 - 1, 2)
                Combat:SetOffline_PushCombatHitTarget(0, 0, 2^31 - 1, 1))");
    // The member already has 2^31 - 1 HP and is healed by as much again; the sum would overflow 32
    // bits, yet HP must stay at the maximum. Round 1 does not exist and gives zeros. In the error
    // text Combat itself counts as parameter 1, so the missing fourth number is parameter 5.
    ExpectCalls({
        {"Combat:GetCombatType(), Combat:GetSceneID(), Combat:GetCombinedSkillNum()", "0 12 0"},
        {"Combat:GetMemberInfo(0)", "0 0 -1 2 2147483647 1 0 17 0 0 0"},
        {"Combat:GetActionData(0, 0)", "6 1 2 -1"},
        {"Combat:GetMemberRoundAttr(0, 0, 0)", "2147483647 1 0"},
        {"Combat:GetMemberRoundAttr(0, 1, 0)", "0 0 0"},
        {"Combat:SetFormation(1, 1, 1)", "ToLua Error 'CScriptFuntionCombat::SetFormation' Param 5 is not Number."},
    });

    // A script may hit more members than a record can.
    RunChunk("for position = 6, 12 do Combat:SetOffline_PushCombatHitTarget(position, 1, -5, 0) end");
    // Seven more hits join the two there were, 2 + 7 = 9, so index 8 is the one on position 12.
    ExpectCalls({{"Combat:GetActionData(0, 0)", "6 1 9 -1"},
                 {"Combat:GetCombatHitTarget(0, 0, 1)", "0 0 2147483647 1"},
                 {"Combat:GetCombatHitTarget(0, 0, 8)", "12 1 -5 0"}});
}

TEST_F(Playback, TheFirstMemberAtAPositionCountsAndEnemiesComboOnThePlayersSide) {
    Combat_Unit_Data battle;
    battle.members = {{.pos = 0, .card_id = 1, .server_id = 2, .hp = 50, .max_hp = 80},
                      {.pos = 0, .card_id = 3, .server_id = 2, .hp = 500, .max_hp = 900}};
    battle.combined_skills = {{.damage = 30, .skill_id = 4, .sender_pos = {-1, 8, 6, -1, -1, -1}}};
    battle.rounds = {{{Combat_Action_t{.targets = {{0, 0, 1, 100}}}}}};
    EnterPvPCombat(battle, CombatType::Plunder);
    // 50 + 100 stops at the 80 of the first member; the second would show 600. The senders at 8
    // and 6 are enemies, so target 3 is position 3 on the player's side, shown as 4. Six targets
    // exist at most, so index 6 gives nothing.
    ExpectCalls({
        {"Combat:GetMemberRoundAttr(0, 0, 0)", "80 1 0"},
        {"Combat:GetCombinedSkillSenderPos(0, 0)", "9"},
        {"Combat:GetCombinedSkillTargetsDate(0, 3)", "4 0 30 1"},
        {"Combat:GetCombinedSkillTargetsDate(0, 6)", ""},
    });

    // The later member took slot 0, so the earlier one counts as moved. Of seven cards to revive the first five go,
    // each at its slot or at none.
    RunChunk(R"(for card = 1, 7 do Combat:SetMemberRelive(card, 2) end
                Combat:RequestNextRoundCombatData(false))");
    // Card 3 holds slot 0, hence the 00 in the third place among the ff. The 80 digits f are the
    // five empty slots.
    EXPECT_EQ(server.ExpectBody(23),
              Hex("88776655 44332211 01 00 05 ffff00ffff 01 0300000002000000" + std::string(80, 'f')));
}

TEST_F(Playback, TimersWakeTheScript) {
    EnterPvPCombat(Battle(), CombatType::Arena);
    TakeEvents();
    RunChunk(R"(Combat:SetCombatScheduling(0.5)
                Combat:AddCombatDelayHitEvent(1, 2, 7, 0.75) Combat:AddCombatDelayHitEvent(3, 4, 7, 0.25)
                Combat:AddCombatDelayHitEvent(-1, 4, 7, 5))");
    // The longest wait for target 7 is 0.75: the hit with -1 and a wait of 5 was not taken up.
    EXPECT_EQ(Call("Combat:GetTargetDelayHitDuration(7), Combat:GetTargetDelayHitDuration(8)"), "0.75 0");
    RunFrames(3, 0.2F);
    // After 0.6 seconds only the hit due at 0.25 has come. The event set for 0.5 follows a frame
    // later, together with the hit due at 0.75.
    EXPECT_THAT(TakeEvents(), ElementsAre("GED_COMBAT_DELAY_HIT(3, 4, 7)"));
    RunFrames(1, 0.2F);
    EXPECT_THAT(TakeEvents(), ElementsAre("GED_COMABT_SCHEDULING", "GED_COMBAT_DELAY_HIT(1, 2, 7)"));

    // The watchdog speaks up every eight seconds while rounds remain.
    RunFrames(16, 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("GED_COMABT_SCHEDULING", "GED_COMABT_SCHEDULING"));
    // The battle has two rounds, numbered 0 and 1, so at 2 none remain and the watchdog falls
    // silent.
    RunChunk("Combat:SetCurrRound(2)");
    RunFrames(16, 1);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(Playback, TheResultScreensReadWhatTheLastAnswersLeft) {
    // These are the values before any battle or answer, which a script may read without an error;
    // text fields are empty and show as nothing between the blanks.
    ExpectCalls({
        {"Combat:GetMaxLimitRoundNum(), Combat:GetRewardBaseData()", "30 0 0 0 0 0 0 0 0 0 0"},
        {"Combat:GetCombatRankCount(), Combat:IsHaveAfter(), Combat:GetCombatShareData()", "0 false -1 -1 0  -1"},
        {"Combat:GetArenaInfo()", "0 65535"},
        {"Combat:GetArenaEnemyInfo()", " 0 0 0 65535"},
        {"Combat:GetArenaEnemyCardNum(), Combat:GetArenaMyCardInfo(0)", "0"},
        {"Combat.SetOffline_SetDropData(1, 'x')", ""},
    });

    PktSC_CombatStatement statement;
    statement.hasShare = true;
    statement.share = {3, 4, 5, "Ann", 6};
    server.Answer(statement);
    EXPECT_EQ(Call("Combat:IsHaveAfter(), Combat:GetCombatShareData()"), "true 3 4 5 Ann 6");
    // The next statement without a share keeps only the name.
    statement.hasShare = false;
    server.Answer(statement);
    EXPECT_EQ(Call("Combat:IsHaveAfter(), Combat:GetCombatShareData()"), "false -1 -1 0 Ann -1");

    // Neither cost table is loaded at start; the last row holds for all later revivals.
    ExpectCalls({{"Combat:GetResurgeCost(1)", ""}, {"Combat:GetProresurgeCost(1)", ""}});
    SetTable(Table::ReviveCosts, {{0, {{1, 5}}}, {1, {{1, 10}}}, {2, {{1, 20}}}});
    // Row 1 costs 10; 9 lies past the last row, so row 2 answers with 20, while -1 gives no value.
    ExpectCalls({{"Combat:GetResurgeCost(1), Combat:GetResurgeCost(9)", "10 20"}, {"Combat:GetResurgeCost(-1)", ""}});
}

TEST_F(Playback, BattleLabelsOutliveTheirParents) {
    // The font has a single glyph, code 49, the digit 1, so both labels are written in ones.
    const std::string font = home.Write("digits.fnt",
                                        "common lineHeight=20 base=18\npage id=0 file=\"digits.png\"\n"
                                        "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=14\n");
    RunChunk(fmt::format(R"(parent = Node:create()
                            first = Combat:GetCombatFont(parent, "{0}", "1")
                            second = Combat:GetCombatFont(parent, "{0}", "11")
                            parent:removeAllChildren(true) parent = nil collectgarbage())",
                         font));
    // The parent is gone and collected, yet both labels still answer, as the script's variables
    // hold them. They are two separate objects with no parent, and a font that can't be found
    // gives no label.
    ExpectCalls({{"first ~= second, first:getString(), second:getString()", "true 1 11"},
                 {"first:getParent(), Combat:GetCombatFont(Node:create(), 'none.fnt', '1')", "nil"}});
}

TEST_F(Playback, SweepsYieldRewardsWithoutABattle) {
    RunChunk("Global:RequestMopup(1, 2, 259, -1)");
    // 259 is 0x0103 and goes out low byte first as 0301, and -1 fills two bytes as ffff. The two
    // leading ids stand in the opposite order from the combat requests.
    EXPECT_EQ(server.ExpectBody(235), Hex("44332211 88776655 01 02 0301 ffff"));
    auto answer = WithResult<PktSC_AckMopup>(0);
    answer.sweeps = {{1, 10, 2, {{DropKind::Stone, 8}, {DropKind::Card, -1}}}, {3, 20, 4, {{DropKind::Equipment, 9}}}};
    server.Answer(answer);
    // The event carries 10 + 20 = 30, summed over both sweeps.
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_MOPUP_FINISHED(30)"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(209, 219, 10, 47, 25));
    EXPECT_EQ(Call("Combat:GetMopupRewardStoneInfo(0, 0), Combat:GetMopupRewardByIndex(1)"), "8 3 20 4 0 0 1 0 0 0 0");

    answer.result = 1;
    server.Answer(answer);
    EXPECT_THAT(TakeGameEvents(), IsEmpty());
    // A failed answer clears the earlier rewards, even though it carries the same sweeps.
    EXPECT_EQ(Call("Combat:GetMopupRewardCount()"), "0");
}

}  // namespace
}  // namespace tavimor::test
