#pragma once

// The file form of a battle, in which the tutorial's scripted battles are stored. Unlike the wire
// form it has every slot of every list, used or not.

#include <optional>

#include "protocol/battle_record.h"

namespace tavimor {

inline constexpr size_t kBattleImageSize = 477539;

// A file that is cut short fills only the start of the battle, the rest staying cleared. Nothing for one that has a
// count beyond its slots. What follows the image is ignored.
std::optional<Combat_Unit_Data> ReadBattleImage(ByteView file);

// Appends the image to `out`, or nothing when a list is longer than its slots.
WireResult WriteBattleImage(Bytes& out, const Combat_Unit_Data& battle);

}  // namespace tavimor
