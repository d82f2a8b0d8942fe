#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/color.h"

namespace tavimor::engine {

// Pixels in memory: rows from the top, four bytes (red, green, blue, alpha) a pixel.
class Image {
public:
    static constexpr int kBytesPerPixel = 4;
    static constexpr int kMaxSide = 0xFFFF;

    Image() = default;
    // Transparent and premultiplied, ready to be composed into; empty when a side is not positive.
    Image(int width, int height);

    // Replaces the pixels with transparent black ones that are not premultiplied.
    bool createManual(int width, int height, int bitsPerComponent);
    // The fills are clipped to the image and answer whether they changed anything.
    // The colour is 0xRRGGBBAA.
    bool fillWithColor(uint32_t color, int x, int y, int width, int height);
    bool fillWithImage(const Image* source, int x, int y);

    void premultiplyAlpha();
    void flipVertically();

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    int getBitsPerComponent() const { return bitsPerComponent_; }
    bool isEmpty() const { return pixels_.empty(); }
    bool hasAlpha() const { return hasAlpha_; }
    void setHasAlpha(bool hasAlpha) { hasAlpha_ = hasAlpha; }
    bool isPremultipliedAlpha() const { return premultiplied_; }

    std::span<Color4> pixels() { return pixels_; }
    std::span<const Color4> pixels() const { return pixels_; }
    std::span<Color4> row(int y) { return pixels().subspan(rowStart(y), rowStart(1)); }
    std::span<const Color4> row(int y) const { return pixels().subspan(rowStart(y), rowStart(1)); }

private:
    size_t rowStart(int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_); }

    int width_ = 0;
    int height_ = 0;
    int bitsPerComponent_ = 8;
    std::vector<Color4> pixels_;
    bool hasAlpha_ = false;
    bool premultiplied_ = false;
};

// The colour with the opacity multiplied in, which is the form that everything is blended in.
constexpr Color4 premultiplied(Color3 color, uint8_t opacity) {
    const auto scale = [opacity](uint8_t value) { return static_cast<uint8_t>(value * opacity / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), opacity};
}

}  // namespace tavimor::engine
