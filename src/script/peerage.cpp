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
    if (!post) return {};
    const TableRow next = id < RowCount(Table::Posts) - 1 ? FindRow(Table::Posts, id + 1) : TableRow();
    return PostResults(post, {next.Int(kPosts["requirement"]), static_cast<int32_t>(GetUserInfo().peerageValue)})
        .add(id);
}

}  // namespace

void RegisterPeerageFunctions(ScriptClass& global) {
    global
        .def<GetPostNowInfo>("GetPostNowInfo",
                             "-> postCount, title, text5, text4, nextRequirement, progress, number7, salaryCount, "
                             "number9, hpBonus, physicalAttackBonus, defenseBonus, number15, postId")
        .describe(
            "The player's post (official rank), from the user data, and its row of the post table: how many "
            "posts there are, its title and two texts, what the next post requires (0 on the last), the "
            "player's progress towards it, the table's number7, the salary value of the user data, number9, "
            "the three bonuses that it gives the cards (fractions), number15, and the post's id. Nothing when "
            "the table lacks the player's post. The numbered columns' meaning lies with the game's data.");
    global
        .def<GetPostBaseInfo>("GetPostBaseInfo",
                              "postId -> postCount, title, text5, text4, requirement, number7, salaryCount, number9, "
                              "hpBonus, physicalAttackBonus, defenseBonus, number15")
        .describe(
            "As GetPostNowInfo for the post of that id: its own requirement in place of the next one's, and "
            "no progress or id.");
    global
        .def("GetPeeragesInfo",
             "peerageId -> title, text2, text3, text4, text5, requirement, number7, number8, number9, hpBonus, "
             "physicalAttackBonus, magicAttackBonus, defenseBonus, magicDefenseBonus",
             CellGetter(Table::Peerages, DeclaredCells(kPeerages)))
        .describe("Columns 1 to 14 of the peerage table's row of that id: five texts, then nine numbers.");
    global.def("GetRemainSalaryTimes", "-> count", [] { return GetUserInfo().salaryTaken; })
        .describe("The salary value of the user data (a count, 0 to 255), which the server sets.");
    global.def("RequestPeeragesAward", [] { SendRequest<PktCS_ReqMilitaryRankPrize>(); })
        .sends({PktCS_ReqMilitaryRankPrize::kId})
        .describe("Takes the salary of the player's peerage.");
    // The screens expect four more values, for which the server's answer has no place.
    global
        .def("GetPeeragesAward", "-> gold, zero1, minusOne, zero2, zero3",
             [] {
                 return Results{Player<Peerage>().awardGold, 0, -1, 0, 0};
             })
        .describe("The gold that the last salary answer gave, then 0, -1, 0 and 0.");
}

}  // namespace tavimor
