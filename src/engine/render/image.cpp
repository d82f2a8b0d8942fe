/*
 * Holds a grid of four-byte pixels and composes colours and other images into it. Both fills turn
 * their rectangle into clipped runs of rows and columns and then work row by row, so nothing
 * outside the grid is touched. The alpha and premultiplied flags describe the pixels, and
 * premultiplyAlpha goes by them to decide whether there is work to do.
 */
#include "engine/render/image.h"

#include <algorithm>

namespace tavimor::engine {
namespace {

static_assert(sizeof(Color4) == Image::kBytesPerPixel);

// A run of rows or columns.
struct Run {
    int begin;
    int end;

    bool isEmpty() const { return begin >= end; }
};

// Adds in 64 bits, so start plus length cannot overflow. Start -3, length 10 and limit 5 give 0 to
// 5; start 8 gives 8 to 5, which is empty.
Run clip(int start, int length, int limit) {
    const int64_t end = int64_t{start} + length;
    return {std::max(start, 0), static_cast<int>(std::clamp<int64_t>(end, 0, limit))};
}

}  // namespace

Image::Image(int width, int height) {
    createManual(width, height, bitsPerComponent_);
    premultiplied_ = true;
}

bool Image::createManual(int width, int height, int bitsPerComponent) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    width_ = width;
    height_ = height;
    bitsPerComponent_ = bitsPerComponent;
    hasAlpha_ = true;
    premultiplied_ = false;
    // rowStart multiplies by width_, which must therefore be set first.
    pixels_ = std::vector<Color4>(rowStart(height));
    return true;
}

bool Image::fillWithColor(uint32_t color, int x, int y, int width, int height) {
    const Run columns = clip(x, width, width_);
    const Run rows = clip(y, height, height_);
    if (bitsPerComponent_ != 8 || columns.isEmpty() || rows.isEmpty()) return false;

    const auto byte = [color](int shift) { return static_cast<uint8_t>(color >> shift); };
    const Color4 pixel{byte(24), byte(16), byte(8), byte(0)};
    for (int line = rows.begin; line < rows.end; ++line) {
        std::fill_n(row(line).begin() + columns.begin, columns.end - columns.begin, pixel);
    }
    return true;
}

bool Image::fillWithImage(const Image* source, int x, int y) {
    if (!source || source->bitsPerComponent_ != bitsPerComponent_) return false;
    // The copy keeps overlapping rows from being read after they were overwritten. It has another
    // address, so the recursion ends there.
    if (source == this) {
        const Image copy = *this;
        return fillWithImage(&copy, x, y);
    }
    const Run columns = clip(x, source->width_, width_);
    const Run rows = clip(y, source->height_, height_);
    if (columns.isEmpty() || rows.isEmpty()) return false;

    for (int line = rows.begin; line < rows.end; ++line) {
        // With y at -2, target row 0 reads source row 2.
        std::copy_n(source->row(line - y).begin() + (columns.begin - x), columns.end - columns.begin,
                    row(line).begin() + columns.begin);
    }
    hasAlpha_ = source->hasAlpha_;
    premultiplied_ = source->premultiplied_;
    return true;
}

void Image::premultiplyAlpha() {
    if (premultiplied_) return;
    premultiplied_ = true;
    if (!hasAlpha_) return;
    // Rounds down: 200 at alpha 128 becomes 100.
    for (Color4& pixel : pixels_) pixel = premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
}

void Image::flipVertically() {
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(row(top).begin(), row(top).end(), row(bottom).begin());
    }
}

}  // namespace tavimor::engine
