#pragma once

namespace tavimor {

// Table::Cards, by card template id.
enum class CardColumn { Name = 1, HeadIcon = 3, Quality = 12 };

}  // namespace tavimor
