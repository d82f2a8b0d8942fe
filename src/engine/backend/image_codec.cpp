#include "engine/backend/image_codec.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

#include "engine/backend/surface.h"

namespace tavimor::engine {
namespace {

uint32_t bigEndian(ByteView bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
    return value;
}

std::optional<ImageSize> checked(uint32_t width, uint32_t height) {
    const auto fits = [](uint32_t side) { return side >= 1 && side <= Image::kMaxSide; };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// The signature, the header chunk, which must come first, and every chunk up to the end of the image data, whole. The
// decoder stops reading where the image data ends, so what follows it, the end chunk included, may be missing or
// damaged. Critical chunks must pass their checksums, as the decoder would have them do, and be ones that it knows.
std::optional<ImageSize> pngSize(ByteView file) {
    constexpr std::array<uint8_t, 16> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                             0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    constexpr size_t kSignature = 8;
    constexpr size_t kFrame = 12;  // length, kind and checksum
    if (file.size() < kStart.size() + 8 || !std::equal(kStart.begin(), kStart.end(), file.begin())) return std::nullopt;
    const auto isKind = [](ByteView chunk, const char* kind) {
        return std::equal(chunk.begin(), chunk.begin() + 4, kind);
    };
    const std::optional<ImageSize> size = checked(bigEndian(file, 16, 4), bigEndian(file, 20, 4));
    bool inData = false;
    for (size_t at = kSignature;;) {
        if (at + kFrame > file.size()) return inData ? size : std::nullopt;
        const size_t length = bigEndian(file, at, 4);
        const ByteView kind = file.subspan(at + 4, 4);
        const bool data = isKind(kind, "IDAT");
        if (inData && !data) return size;
        if (length > file.size() - at - kFrame) return std::nullopt;
        const ByteView chunk = file.subspan(at + 4, 4 + length);
        const bool critical = (chunk[0] & 0x20) == 0;
        if (critical && crc32(0, chunk.data(), static_cast<uInt>(chunk.size())) != bigEndian(file, at + 8 + length, 4))
            return std::nullopt;
        if (critical && !data && at != kSignature && !isKind(kind, "PLTE")) return std::nullopt;
        inData = data;
        at += kFrame + length;
    }
}

// The segments up to the first scan, which must all be whole, as the decoder's test for a JPEG has them be. The frame
// header before the scan holds the height and then the width.
std::optional<ImageSize> jpegSize(ByteView file) {
    constexpr uint8_t kMarker = 0xFF;
    if (file.size() < 2 || file[0] != kMarker || file[1] != 0xD8) return std::nullopt;
    std::optional<ImageSize> size;
    size_t at = 2;
    while (at + 2 <= file.size() && file[at] == kMarker) {
        const uint8_t kind = file[at + 1];
        if (kind == kMarker) {
            ++at;
            continue;
        }
        if (kind >= 0xD0 && kind <= 0xD7) {  // restart markers, which have no length
            at += 2;
            continue;
        }
        if (kind == 0xD8 || kind == 0xD9 || at + 4 > file.size()) return std::nullopt;
        const uint32_t length = bigEndian(file, at + 2, 2);
        if (length < 2 || length > file.size() - at - 2) return std::nullopt;
        if (kind == 0xDA) return size;
        const bool isFrame = kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
        if (isFrame) {
            if (size || length < 7) return std::nullopt;
            size = checked(bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2));
            if (!size) return std::nullopt;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

Image decodeImage(ByteView file) {
    // The image library sets itself up on first use without a lock, so the first decode on any thread does it alone.
    static const int kinds = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (file.empty() || file.size() > INT_MAX || kinds == 0) return {};
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return {};
    const Surface surface(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                          : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                              : nullptr);
    SDL_RWclose(stream);
    return toImage(surface);
}

std::optional<ImageSize> peekImageSize(ByteView file) {
    if (file.size() > INT_MAX) return std::nullopt;
    if (auto size = pngSize(file)) return size;
    return jpegSize(file);
}

bool writePng(const std::string& path, const Image& image) {
    // The surface only borrows the pixels, and saving does not change them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color4*>(image.pixels().data()), image.getWidth(), image.getHeight(), 32,
        image.getWidth() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace tavimor::engine
