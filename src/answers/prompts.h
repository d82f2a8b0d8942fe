#pragma once

#include <initializer_list>
#include <utility>

#include "core/events.h"

namespace tavimor {

// Shows the text key listed for an answer's result; nothing for a result that is not listed.
inline void ShowPrompt(int result, std::initializer_list<std::pair<int, const char*>> keys) {
    for (const auto& [code, key] : keys) {
        if (code == result) RaiseEvent<GED_SHOW_PROMPT>(key);
    }
}

}  // namespace tavimor
