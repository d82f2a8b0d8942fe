/*
 * Turns the totals per item into the bag's display stacks and builds the item requests. SetItems
 * rebuilds the list from scratch, while RemoveStone only lowers a count in it, so a count lowered
 * ahead of the server lasts until the next SetItems.
 */
#include "player/items.h"

#include <algorithm>
#include <tuple>

#include "base/lists.h"
#include "base/log.h"
#include "core/game_tables.h"
#include "core/tables/items.h"
#include "player/requests.h"

namespace tavimor {
namespace {

// Items that the table does not know come last.
auto DisplayRank(const Expendable& stack) {
    const TableRow row = FindRow(Table::Items, stack.itemId);
    // False sorts before true, so known items lead. Then come the table's order, the id (unsigned,
    // which puts negative ids last) and the negated count, which puts fuller stacks first.
    return std::tuple(!row, row.Int(kItems["sortOrder"]), static_cast<uint32_t>(stack.itemId), -stack.count);
}

}  // namespace

void Items::SetItems(std::span<const Expendable> totals) {
    stackList.clear();
    for (const Expendable& total : totals) {
        // A total of 2500 gives stacks of 999, 999 and 502; one of 0 or less gives none. Totals
        // above 999 * 1000 are cut to that.
        for (int32_t left = std::min(total.count, kStackSize * kMaxStacksPerItem); left > 0; left -= kStackSize)
            stackList.push_back({std::min(left, kStackSize), total.itemId});
    }
    std::ranges::stable_sort(stackList, {}, DisplayRank);
}

int32_t Items::GetCountByType(int32_t itemId) const {
    int32_t count = 0;
    for (const Expendable& stack : stackList) {
        if (stack.itemId == itemId) count += stack.count;
    }
    return count;
}

void Items::RemoveStone(int32_t itemId) {
    Expendable* stack = FindBy(stackList, &Expendable::itemId, itemId);
    if (stack && itemId >= 0) --stack->count;
}

void RequestExpendInfo() { SendRequest<PktCS_ReqExpendInfo>(); }

void RequestItemCompose(int16_t composeId) {
    PktCS_ReqItemCompose request;
    request.composeId = composeId;
    SendRequest(request);
}

void RequestUseExpendable(std::span<const int32_t> numbers, uint8_t mode) {
    PktCS_ReqUseExpendable request;
    request.mode = mode;
    if (mode == PktCS_ReqUseExpendable::kSell) {
        if (numbers.size() / 2 > kMaxItemKinds) return LogWarning("Cannot sell {} stacks at once", numbers.size() / 2);
        // Each pair is turned round: id 7, count 20 goes in as {20, 7}. An odd number at the end
        // is ignored.
        for (; numbers.size() >= 2; numbers = numbers.subspan(2))
            request.stacks.push_back({static_cast<int16_t>(numbers[1]), numbers[0]});
    } else if (mode == PktCS_ReqUseExpendable::kUse) {
        if (numbers.empty()) return;
        request.itemId = numbers.front();
    }
    SendRequest(request);
}

}  // namespace tavimor
