/*
 * Turns the arena's answers into player state, events and prompts. The handlers for lists replace
 * what the player's Arena holds, but only once Succeeded has accepted the result, so a refusal
 * leaves the earlier lists standing. A fight takes its own path: OnFight sorts the results, and
 * EnterFight starts the battle and books the gains. The tables in RegisterArenaAnswers restate
 * these branches and have to change with them.
 */
#include "player/arena.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "answers/pvp.h"
#include "base/console.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/active_tasks.h"
#include "player/items.h"
#include "player/user_data.h"
#include "protocol/items.h"

namespace tavimor {
namespace {

// Prints the result either way and a second line for a failure: -1 gives "arena result:-1", then
// "pvp error". On false the handlers return before they touch any state.
bool Succeeded(std::string_view subject, int result) {
    PrintLine("{} result:{}", subject, result);
    if (result != 0) PrintLine("pvp error");
    return result == 0;
}

void OnOpponents(const PktSC_AckArenaInfo& answer) {
    if (!Succeeded("arena", answer.result)) return;
    Arena& arena = Player<Arena>();
    arena.opponents.assign(answer.opponents.begin(), answer.opponents.end());
    arena.rankHonor = answer.rankHonor;
    arena.rankGold = answer.rankGold;
    // Raised last, when the opponents and the rank's rewards are all in place for whoever listens.
    RaiseEvent<GED_ARENA_INFO_SUCCESS>();
}

void OnRanking(const PktSC_AckArenaRank& answer) {
    if (!Succeeded("arena", answer.result)) return;
    auto& ranking = Player<Arena>().ranking;
    ranking.assign(answer.ranking.begin(), answer.ranking.end());
    // An id of -1 marks an empty place. Ids 7, -1, 9 leave 7, 9, so an entry's position in the
    // list need not be its place in the answer.
    std::erase_if(ranking, [](const ArenaRankUserInfo& entry) { return entry.userId == -1; });
    RaiseEvent<GED_ARENA_RANK_SUCCESS>();
}

// Both rounds come in one answer and are replaced together.
void OnLuckyLists(const PktSC_AckArenaLuckyRankList& answer) {
    if (!Succeeded("pvp", answer.result)) return;
    Player<Arena>().lastLuckyList.assign(answer.LastRound().begin(), answer.LastRound().end());
    Player<Arena>().currentLuckyList.assign(answer.ThisRound().begin(), answer.ThisRound().end());
}

// Reached only with result 0. The gold gained goes to two places: into the fight's description, as
// gainValue, and onto the player's own gold below.
void EnterFight(const PktSC_AckArenaCombat& answer) {
    RequestExpendInfo();
    EnterPlayerFight(CombatType::Arena, answer.battle, answer.ownTeam, answer.opponentTeam,
                     {.kind = PvpKind::Arena,
                      .userId = static_cast<int32_t>(answer.opponentUserId),
                      .name = answer.opponentTeam.name,
                      .gainValue = answer.goldGained});
    UserInfo& info = GetUserInfo();
    info.golds = WrappingAdd(info.golds, answer.goldGained);
    info.honor = WrappingAdd(info.honor, answer.honorGained);
    // Replaced, not added to: with 100 honor and 30 gained, the player's honor becomes 130, while
    // this holds 30 whatever earlier fights gave.
    Player<Arena>().gainedHonor = answer.honorGained;
    Player<ActiveTasks>().SetActiveTaskProgress(kArenaBattleTask, 1);
}

void OnFight(const PktSC_AckArenaCombat& answer) {
    // The values between the named ones, such as -1, -2 and -6, end in the default branch, which
    // prints a line and shows the player nothing.
    enum Result { kFought, kLevelTooLow = -3, kNoToken = -4, kUnknownPlayer = -5, kRankingChanged = -7 };
    PrintLine("pvp result:{}", int{answer.result});
    switch (answer.result) {
        case kFought: return EnterFight(answer);
        case kLevelTooLow: return RaiseEvent<GED_SHOW_PROMPT>("s_lbs_lv_not_enough");
        case kNoToken: return RaiseEvent<GED_SHOW_PROMPT>("HaveNoToken");
        case kUnknownPlayer: return RaiseEvent<GED_SHOW_PROMPT>("s_friend_notfind");
        case kRankingChanged: return RaiseEvent<GED_SHOW_PROMPT>("RankingChange");
        default: return PrintLine("pvp error");
    }
}

}  // namespace

void RegisterArenaAnswers() {
    HandleAnswer(
        OnOpponents,
        {{0, "listed", {{GED_ARENA_INFO_SUCCESS}}, {}, "the opponents and the rank's honor and gold are replaced"},
         {-1, "refused", {}}});
    HandleAnswer(OnRanking,
                 {{0, "listed", {{GED_ARENA_RANK_SUCCESS}}, {}, "the ranking is replaced, without its empty places"},
                  {-1, "refused", {}}});
    HandleAnswer(OnLuckyLists,
                 {{0, "listed", {}, {}, "this round's and the last round's lucky ranks are replaced; no event says so"},
                  {-1, "refused", {}}});
    // The request listed for a fight is the one that EnterFight sends before the battle starts.
    // Row -1 stands for the results that have no row of their own.
    HandleAnswer(OnFight, {{0,
                            "fought",
                            FightEvents(),
                            {PktCS_ReqExpendInfo::kId},
                            "the fight plays back; the gold and honor gained are added, the honor gained is kept for "
                            "the result screen, and the arena's daily task counts a fight",
                            nullptr,
                            AwayFromBattle},
                           {-3, "level too low", {{GED_SHOW_PROMPT, "s_lbs_lv_not_enough"}}},
                           {-4, "no token", {{GED_SHOW_PROMPT, "HaveNoToken"}}},
                           {-5, "opponent not found", {{GED_SHOW_PROMPT, "s_friend_notfind"}}},
                           {-7, "ranking changed", {{GED_SHOW_PROMPT, "RankingChange"}}},
                           {-1, "any other failure", {}}});
}

}  // namespace tavimor
