/*
 * Keeps the registry of targets, and codes a choice into the first byte of an input and back.
 */
#include "target.h"

#include <utility>

namespace tavimor::fuzz {

std::map<std::string, TargetFactory>& Targets() {
    // Built on first use, since Register runs during static initialization, when a global map
    // might not exist yet.
    static std::map<std::string, TargetFactory> targets;
    return targets;
}

size_t TakeChoice(ByteView& input, size_t count) {
    if (input.empty()) return 0;
    // The exchange returns the old view, so front() is the byte taken: 13 with a count of 10 gives
    // 3.
    return std::exchange(input, input.subspan(1)).front() % count;
}

Bytes WithChoice(size_t choice, ByteView rest) {
    Bytes input{static_cast<uint8_t>(choice)};
    Append(input, rest);
    return input;
}

}  // namespace tavimor::fuzz
