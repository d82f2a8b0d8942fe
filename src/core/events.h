// The game's events and the short way to raise one:
//
//     RaiseEvent(GED_SHOW_PROMPT, "DataError");
//
// Nothing is called at once: the event waits in CGameEventSystem's queue for the frame's dispatch.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tavimor {

// Unscoped, because the names carry their own prefix and are the very texts that scripts use.
enum GameEvent : int32_t {
#define EVENT(id, name) name = id,
#include "core/event_list.inc"
#undef EVENT
};

using EventArguments = std::vector<std::string>;

// Fixed notation with six decimals, at most 31 characters.
std::string FloatArgument(float value);

// Scripts receive every argument as text, and any integer as the signed value of its low 32 bits.
template <class T>
std::string ArgCast(T value) {
    if constexpr (std::is_floating_point_v<T>)
        return FloatArgument(static_cast<float>(value));
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return std::to_string(static_cast<int32_t>(value));
    else
        return std::string(std::move(value));
}

void RaiseEventWithTexts(GameEvent event, EventArguments arguments);

// By value, so that fields of packed records can be passed.
template <class... Values>
void RaiseEvent(GameEvent event, Values... values) {
    RaiseEventWithTexts(event, {ArgCast(std::move(values))...});
}

}  // namespace tavimor
