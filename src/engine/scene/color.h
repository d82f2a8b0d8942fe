/*
 * Colours with 8 bits per channel, from 0 to 255, with and without alpha.
 */
#pragma once

#include <cstdint>

namespace tavimor::engine {

constexpr uint8_t kOpaque = 255;

struct Color3 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    friend bool operator==(Color3, Color3) = default;
};

// By default fully transparent, since alpha starts at 0.
struct Color4 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    friend bool operator==(Color4, Color4) = default;
};

constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kBlack{0, 0, 0};

}  // namespace tavimor::engine
