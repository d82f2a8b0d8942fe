/*
 * Puts the file, function and line it is given into one message box text.
 */
#include "ui/assert_error.h"

#include <fmt/core.h>

#include "engine/system/message_box.h"

namespace tavimor {

void ShowAssertError(const char* file, const char* function, int line) {
    engine::showMessageBox(fmt::format("{} function:{} line:{}", file, function, line), "Assert error");
}

}  // namespace tavimor
