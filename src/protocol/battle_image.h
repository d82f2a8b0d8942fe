#pragma once

// The file form of a battle, in which the tutorial's scripted battles are stored. Unlike the wire
// form it has every slot of every list, used or not.

#include "protocol/battle_record.h"

namespace tavimor {

inline constexpr size_t kBattleImageSize = 477539;

// Takes any bytes: what a short file lacks keeps its default, what a long one has too much is
// ignored, and a count beyond its slots is clamped.
Combat_Unit_Data ReadBattleImage(ByteView file);

// Appends the image to `out`, or nothing when a list is longer than its slots.
WireResult WriteBattleImage(Bytes& out, const Combat_Unit_Data& battle);

}  // namespace tavimor
