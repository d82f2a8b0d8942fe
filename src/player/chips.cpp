/*
 * Sorts the chip list and sends the chip requests. SortPlunderChipInfo ranks each entry by
 * completeness, lit pieces and quality, using table rows found by template id.
 * RequestPlunderChipInfo also notes whose chips were asked for.
 */
#include "player/chips.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/value_cast.h"
#include "core/dictionary.h"
#include "core/game_tables.h"
#include "core/tables/cards.h"
#include "core/tables/chips.h"
#include "player/constants.h"
#include "player/requests.h"

namespace tavimor {
namespace {

int32_t FeaturedTemplate() {
    constexpr std::string_view kKey = "PhonecardTemplateID";
    constexpr int32_t kDefault = 523;
    // A missing dictionary entry is logged and 523 is used instead.
    if (const auto text = CGameTableDataPool::SharedPool()->GetStrByDic(kKey)) return CValueCast::strToInt(*text);
    LogInfo("invalid 1056\t{}\t{}", kKey, kDefault);
    return kDefault;
}

int32_t QualityOf(const CHIP_INFO& chip) { return FindRow(Table::Cards, chip.templateId).Int(kCards["quality"]); }

// Until the server has sent the divisors, no piece has to be lit.
bool IsLitEnough(const CHIP_INFO& chip) {
    constexpr int32_t kTopQuality = 5;
    const int32_t divisor = Constants().g_sPlunderData[QualityOf(chip) == kTopQuality ? 1 : 0];
    const int32_t needed = FindRow(Table::PlunderChips, chip.templateId).Int(kPlunderChips["chipsNeeded"]);
    // Integer division rounds down: 10 needed pieces and a divisor of 4 ask for 2 lit ones. The
    // zero test must come first, as it prevents a division by zero.
    return divisor == 0 || chip.litCount >= needed / divisor;
}

}  // namespace

void Chips::SortPlunderChipInfo() {
    enum Group { kFeatured, kReady, kComplete, kIncomplete };
    // Pairs compare by group first; the negated quality then puts quality 5 before 4 among
    // incomplete chips. Entries that tie keep their order under the stable sort.
    const auto rank = [featured = FeaturedTemplate()](const CHIP_INFO& chip) -> std::pair<Group, int64_t> {
        if (chip.templateId == featured) return {kFeatured, 0};
        if (IsComplete(chip)) return {IsLitEnough(chip) ? kReady : kComplete, 0};
        return {kIncomplete, -int64_t{QualityOf(chip)}};
    };
    std::ranges::stable_sort(list, {}, rank);
}

bool IsComplete(const CHIP_INFO& chip) {
    const TableRow row = FindRow(Table::PlunderChips, chip.templateId);
    // A template without a row is never complete, whatever the count.
    return row && chip.count >= row.Int(kPlunderChips["chipsNeeded"]);
}

void RequestPlunderChipInfo(int32_t ownerId) {
    PktCS_ReqChipInfo request;
    request.ownerId = Player<Chips>().ownerId = ownerId;
    SendRequest(request);
}

void RequestChipCompose(int32_t templateId, ChipComposeMode mode) {
    PktCS_ReqPlunderCompose request;
    request.chipTemplateId = templateId;
    request.mode = mode;
    SendRequest(request);
}

void RequestPlunderProtect(int32_t kind, int32_t value) {
    PktCS_ReqPlunderProtect request;
    request.protectValue = static_cast<uint16_t>(value);
    // Kind 1 goes out as 0.
    request.protectKind = static_cast<int8_t>(WrappingSub(kind, 1));
    SendRequest(request);
}

}  // namespace tavimor
