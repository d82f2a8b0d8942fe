#include "pack/lines.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

#include "base/utf8.h"

namespace tavimor::pack {
namespace {

// Of a text longer than this, a line shows the start.
constexpr size_t kShownCharacters = 40;

}  // namespace

std::string Quoted(std::string_view name) { return fmt::format("\"{}\"", name); }

Fault FileFault(std::string_view file, std::string_view what) {
    return {std::string(file), 0, fmt::format("{}: {}", file, what)};
}

Fault LineFault(std::string_view file, int line, std::string_view what) {
    return {std::string(file), line, fmt::format("{}:{}: {}", file, line, what)};
}

std::vector<std::string> InFileOrder(Faults faults) {
    std::map<std::string, size_t> firstOf;
    for (const Fault& fault : faults) firstOf.try_emplace(fault.file, firstOf.size());
    std::ranges::stable_sort(faults, {},
                             [&](const Fault& fault) { return std::pair(firstOf.at(fault.file), fault.place); });
    std::vector<std::string> lines;
    for (Fault& fault : faults) lines.push_back(std::move(fault.text));
    return lines;
}

// A byte that does not continue a character counts as one, also where the text is not UTF-8.
ShownText CutShort(std::string_view utf8) {
    size_t characters = 0;
    size_t shown = utf8.size();
    for (size_t at = 0; at < utf8.size(); ++at) {
        if (IsUtf8Continuation(utf8[at])) continue;
        if (characters == kShownCharacters) shown = at;
        ++characters;
    }
    if (characters <= kShownCharacters) return {std::string(utf8), std::nullopt};
    return {fmt::format("{}...", utf8.substr(0, shown)), characters};
}

}  // namespace tavimor::pack
