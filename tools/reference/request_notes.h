#pragma once

#include <string>

#include "core/events.h"
#include "engine/lua/binding.h"

namespace tavimor {

// For a function that sends the server a message: what it sends, the answer that it awaits, and what each result of
// that answer raises and changes, as the answers declare it. Empty for one that sends nothing.
std::string RequestNotes(const lua::Binding& function);

// What raises the event: the answers and results that declare it, and the other parts of the library that raise it.
std::string RaisersOf(const EventInfo& event);

// The table of the texts keys that GED_SHOW_PROMPT carries, each with what raises it.
std::string PromptKeyTable();

}  // namespace tavimor
