#pragma once

namespace tavimor {

// Tells the developer of a screen about a mistake that the widget layer can live with; the caller goes on.
void ShowAssertError(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                     int line = __builtin_LINE());

}  // namespace tavimor
