// The game's events and the short way to raise one:
//
//     RaiseEvent<GED_SHOW_PROMPT>("DataError");
//
// Nothing is called at once: the event waits in CGameEventSystem's queue for the frame's dispatch.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tavimor {

// Unscoped, because the names carry their own prefix and are the very texts that scripts use.
enum GameEvent : int32_t {
#define EVENT(id, name, arguments) name = id,
#include "core/event_list.inc"
#undef EVENT
};

// One line of core/event_list.inc, which says how its arguments are written.
struct EventInfo {
    int32_t id;
    const char* name;
    const char* arguments;  // kByScripts for an event that the library never raises
};

inline constexpr const char* kByScripts = nullptr;

inline constexpr EventInfo kEvents[] = {
#define EVENT(id, name, arguments) {id, #name, arguments},
#include "core/event_list.inc"
#undef EVENT
};

// All 530, in the order of their ids.
constexpr std::span<const EventInfo> AllEvents() { return kEvents; }

// The number of names in one list of arguments.
constexpr size_t CountNames(std::string_view list) {
    if (list.find_first_not_of(' ') == std::string_view::npos) return 0;
    size_t names = 1;
    for (const char letter : list) names += letter == ',';
    return names;
}

// Whether one of the lists has that many names.
constexpr bool TakesArguments(const char* arguments, size_t count) {
    if (!arguments) return false;
    for (std::string_view rest = arguments;;) {
        const size_t bar = rest.find('|');
        if (CountNames(rest.substr(0, bar)) == count) return true;
        if (bar == std::string_view::npos) return false;
        rest.remove_prefix(bar + 1);
    }
}

constexpr bool TakesArguments(GameEvent event, size_t count) {
    for (const EventInfo& info : kEvents)
        if (info.id == event) return TakesArguments(info.arguments, count);
    return false;
}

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

// For an event chosen at run time, which RaiseEvent cannot check: one that a script named, or one of a fixed set that
// the caller checks with TakesArguments.
void RaiseEventWithTexts(GameEvent event, EventArguments arguments);

// By value, so that fields of packed records can be passed. A count of values that the event's line in
// core/event_list.inc does not name fails to compile.
template <GameEvent event, class... Values>
    requires(TakesArguments(event, sizeof...(Values)))
void RaiseEvent(Values... values) {
    RaiseEventWithTexts(event, {ArgCast(std::move(values))...});
}

}  // namespace tavimor
