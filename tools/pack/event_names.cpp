#include "pack/event_names.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string_view>
#include <unordered_set>

#include "core/events.h"
#include "pack/nearest.h"

namespace tavimor::pack {
namespace {

// The word before the first underscore of each event, with the underscore.
const std::set<std::string_view>& EventPrefixes() {
    static const std::set<std::string_view> prefixes = [] {
        std::set<std::string_view> words;
        for (const EventInfo& event : AllEvents()) {
            const std::string_view name = event.name;
            words.insert(name.substr(0, name.find('_') + 1));
        }
        return words;
    }();
    return prefixes;
}

bool IsEvent(std::string_view text) {
    static const std::unordered_set<std::string_view> names = [] {
        std::unordered_set<std::string_view> all;
        for (const EventInfo& event : AllEvents()) all.insert(event.name);
        return all;
    }();
    return names.contains(text);
}

// The first bytes of the events' prefixes, which tell nearly every text of a script at a glance to begin as none of
// them does.
bool BeginsAsAPrefix(std::string_view text) {
    static const std::array<bool, 256> firsts = [] {
        std::array<bool, 256> bytes{};
        for (const std::string_view prefix : EventPrefixes()) {
            if (!prefix.empty()) bytes[static_cast<uint8_t>(prefix.front())] = true;
        }
        return bytes;
    }();
    return !text.empty() && firsts[static_cast<uint8_t>(text.front())];
}

bool LooksLikeEvent(std::string_view text) {
    if (!BeginsAsAPrefix(text)) return false;
    const auto isNamePart = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    };
    const size_t underscore = text.find('_');
    return underscore != std::string_view::npos && underscore + 1 < text.size() &&
           EventPrefixes().contains(text.substr(0, underscore + 1)) && std::ranges::all_of(text, isNamePart);
}

// The first in the order of ids among those of least distance.
std::string_view NearestEvent(std::string_view text) {
    const auto distance = [&](const EventInfo& event) { return EditDistance(text, event.name); };
    return std::ranges::min(AllEvents(), {}, distance).name;
}

// All but a few events begin with GED_, which a game's own texts have no reason to; a text that begins as one of the
// few others does, with GET_ or SHOW_, may be the game's own, and is taken for an event only where it is spelled
// nearly as one.
bool IsMeantAsEvent(std::string_view text, std::string_view nearest) {
    constexpr size_t kNearlyTheSame = 2;
    return text.starts_with("GED_") || EditDistance(text, nearest) <= kNearlyTheSame;
}

}  // namespace

std::vector<std::string> CheckEventNames(std::span<const LoadingSource> sources) {
    std::vector<std::string> lines;
    for (const LoadingSource& source : sources) {
        for (const NamedText& text : source.names.texts) {
            const std::string_view nearest = NearestEvent(text.text);
            if (!IsMeantAsEvent(text.text, nearest)) continue;
            lines.push_back(fmt::format("{}:{}: {} is no event of the game; the nearest is {}", source.path, text.line,
                                        text.text, nearest));
        }
    }
    return lines;
}

bool MayNameEvent(std::string_view text, bool joined) { return !joined && LooksLikeEvent(text) && !IsEvent(text); }

}  // namespace tavimor::pack
