#pragma once

namespace tavimor {

// Table::MessageBoxes. The later columns mean something only to the scripts.
enum class MessageBoxColumn { Key = 1, Text = 2 };

}  // namespace tavimor
