#pragma once

// What lists, carousels and note pads share about gliding after a drag.
namespace tavimor {

// In points per frame: gliding is counted in frames, and screens are tuned to that.
inline constexpr float s_fListMoveMaxSpeed = 35;
// The points per frame that are lost each second.
inline constexpr float s_fListMoveDecelerate = 5;
// A speed or distance up to this counts as none.
inline constexpr double kStandstill = 0.00001;

}  // namespace tavimor
