/*
 * Gives scripts the player's post with its bonuses and salary, and lets them ask the server for
 * that salary. Both post getters look up a row of the posts table and pass it to one helper that
 * builds the long result list, while the peerages table is read through a generic cell getter. The
 * post id, the progress towards the next post and the salary count come from the user info; the
 * award's gold comes from the player's Peerage state.
 */
#include "player/peerage.h"

#include "core/tables/posts.h"
#include "engine/lua/script_class.h"
#include "player/requests.h"
#include "player/user_data.h"
#include "protocol/quests.h"
#include "script/table_cells.h"

// The player's post, also called his peerage, and the salary that comes with it.
namespace tavimor {
namespace {

using lua::Results;

// What both getters give; they differ in the middle.
Results PostResults(TableRow post, std::initializer_list<lua::Value> middle) {
    if (!post) return {};
    // Scripts read these by position: four values, then the middle, then seven more. One middle
    // value makes 12 results, two make 13.
    return Results{RowCount(Table::Posts), post.Text(kPosts["title"]), post.Text(kPosts["text5"]),
                   post.Text(kPosts["text4"])}
        .add(middle)
        .add({post.Int(kPosts["number7"]), GetUserInfo().salaryTaken, post.Int(kPosts["number9"])})
        .add({post.Float(kPosts["hpBonus"]), post.Float(kPosts["physicalAttackBonus"]),
              post.Float(kPosts["defenseBonus"]), post.Int(kPosts["number15"])});
}

Results GetPostBaseInfo(int32_t id) {
    const TableRow post = FindRow(Table::Posts, id);
    return PostResults(post, {post.Int(kPosts["requirement"])});
}

Results GetPostNowInfo() {
    const auto id = static_cast<int32_t>(GetUserInfo().postId);
    const TableRow post = FindRow(Table::Posts, id);
    // PostResults also gives nothing for a missing row, but the id added at the end would then
    // stand alone in the place of the post count.
    if (!post) return {};
    // Ids count from 0: with 10 posts, id 8 takes row 9 as its next post, while id 9, the last,
    // gets an empty row.
    const TableRow next = id < RowCount(Table::Posts) - 1 ? FindRow(Table::Posts, id + 1) : TableRow();
    return PostResults(post, {next.Int(kPosts["requirement"]), static_cast<int32_t>(GetUserInfo().peerageValue)})
        .add(id);
}

}  // namespace

void RegisterPeerageFunctions(ScriptClass& global) {
    global.def<GetPostNowInfo>("GetPostNowInfo",
                               "-> postCount, name, text5, text4, nextRequirement, progress, value7, salaryCount, "
                               "value9, hpBonus, physicalAttackBonus, defenseBonus, value15, postId");
    global.def<GetPostBaseInfo>("GetPostBaseInfo",
                                "postId -> postCount, name, text5, text4, requirement, value7, salaryCount, value9, "
                                "hpBonus, physicalAttackBonus, defenseBonus, value15");
    global.def("GetPeeragesInfo",
               "peerageId -> text1, text2, text3, text4, text5, value6, value7, value8, value9, value10, value11, "
               "value12, value13, value14",
               CellGetter(Table::Peerages, DeclaredCells(kPeerages)));
    global.def("GetRemainSalaryTimes", "-> count", [] { return GetUserInfo().salaryTaken; });
    global.def("RequestPeeragesAward", [] { SendRequest<PktCS_ReqMilitaryRankPrize>(); })
        .sends({PktCS_ReqMilitaryRankPrize::kId})
        .describe("Takes the salary of the player's peerage.");
    // The screens expect four more values, for which the server's answer has no place.
    global.def("GetPeeragesAward", "-> gold, value2, value3, value4, value5", [] {
        return Results{Player<Peerage>().awardGold, 0, -1, 0, 0};
    });
}

}  // namespace tavimor
