#include "engine/backend/image_codec.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/engine/canvas.h"
#include "support/hex.h"

namespace tavimor::engine {
namespace {

// Each file has two pixels: 10,20,30, which is opaque, and 40,50,60.
TEST(ImageCodec, KeepsEveryKindOfTransparency) {
    const struct {
        const char* kind;
        int secondAlpha;
        const char* file;
    } cases[] = {
        {"palette with alpha", 128,
         "89504e470d0a1a0a0000000d4948445200000002000000010103000000ceecedc900000006504c54450a141e28323cd5"
         "1bb4e90000000274524e53ff80080fb36a0000000a49444154789c63700000004200412937f4ef0000000049454e44ae"
         "426082"},
        {"palette with a clear colour", 0,
         "89504e470d0a1a0a0000000d4948445200000002000000010103000000ceecedc900000006504c54450a141e28323cd5"
         "1bb4e90000000274524e53ff00e5b7304a0000000a49444154789c63700000004200412937f4ef0000000049454e44ae"
         "426082"},
        {"RGB", 255,
         "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000f49444154789c63e4129193"
         "9393030001da0098d4836ee90000000049454e44ae426082"},
        {"RGB with a clear colour", 0,
         "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000674524e5300280032003c97"
         "972e2d0000000f49444154789c63e41291939393030001da0098d4836ee90000000049454e44ae426082"},
    };
    for (const auto& [kind, secondAlpha, file] : cases) {
        SCOPED_TRACE(kind);
        const Image image = decodeImage(test::Hex(file));
        ASSERT_EQ(image.pixels().size(), 2u);
        EXPECT_EQ(image.pixels()[0], (Color4{10, 20, 30, 255}));
        EXPECT_EQ(image.pixels()[1].a, secondAlpha);
    }
}

// A JPEG of grey pixels, as the system's own encoder writes it: a JFIF segment and tables before the frame header.
std::string JpegOf(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 128, 128, 128));
    std::string file(4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    EXPECT_EQ(IMG_SaveJPG_RW(surface, stream, SDL_FALSE, 90), 0);
    file.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return file;
}

// A size exactly for the files that decode, and theirs. The decoder reads a PNG only as far as its image data, and
// wants a JPEG whole up to its first scan.
TEST(ImageCodec, PeeksTheSizeOfWhatDecodes) {
    const std::string png = test::PngOf({"RGB", "WWW"}, 2);
    const std::string jpeg = JpegOf(5, 3);
    const std::string pngData = png.substr(0, png.size() - 12);  // without the end chunk
    std::string badChecksum = png;
    badChecksum[png.find("IDAT") + 5] ^= 1;
    std::string badEnd = png;
    badEnd.back() ^= 1;
    // A critical chunk of a kind that the decoder does not know, with its checksum, after the header.
    const std::string unknown =
        png.substr(0, 33) + std::string(AsText(test::Hex("00000000 41424344 db1720a5"))) + png.substr(33);
    const size_t scan = jpeg.rfind("\xFF\xDA");
    const struct {
        const char* kind;
        std::string file;
        std::optional<ImageSize> size;
    } cases[] = {
        {"PNG", png, ImageSize{6, 4}},
        {"JPEG", jpeg, ImageSize{5, 3}},
        {"PNG without its end", pngData, ImageSize{6, 4}},
        {"PNG cut inside its end", pngData + png.substr(pngData.size(), 6), ImageSize{6, 4}},
        {"PNG whose end fails its checksum", badEnd, ImageSize{6, 4}},
        {"PNG with other bytes after its image data", pngData + "some other bytes", ImageSize{6, 4}},
        {"PNG cut inside a chunk", png.substr(0, 40), {}},
        {"PNG failing a checksum", badChecksum, {}},
        {"PNG with a critical chunk of an unknown kind", unknown, {}},
        {"PNG ending before its image data", png.substr(0, 33) + png.substr(png.size() - 12), {}},
        {"JPEG without its end", jpeg.substr(0, jpeg.size() - 2), ImageSize{5, 3}},
        {"JPEG with a restart marker before its frame header", jpeg.substr(0, 2) + "\xFF\xD0" + jpeg.substr(2),
         ImageSize{5, 3}},
        {"JPEG cut before its frame header", jpeg.substr(0, 30), {}},
        {"JPEG cut before its scan", jpeg.substr(0, scan), {}},
        {"JPEG cut inside its scan header", jpeg.substr(0, scan + 6), {}},
        {"text", "P1 1 1 1\n", {}},
    };
    for (const auto& [kind, file, size] : cases) {
        SCOPED_TRACE(kind);
        const std::optional<ImageSize> peeked = peekImageSize(AsBytes(file));
        const Image image = decodeImage(AsBytes(file));
        EXPECT_EQ(peeked.has_value(), size.has_value());
        EXPECT_EQ(image.isEmpty(), !size.has_value());
        if (!size || !peeked) continue;
        EXPECT_EQ(peeked->width, size->width);
        EXPECT_EQ(peeked->height, size->height);
        EXPECT_EQ(image.getWidth(), size->width);
        EXPECT_EQ(image.getHeight(), size->height);
    }

    // Whole but undecodable: only decoding finds the fault.
    const std::string damaged = test::WithUndecodablePixels(png);
    EXPECT_TRUE(peekImageSize(AsBytes(damaged)));
    EXPECT_TRUE(decodeImage(AsBytes(damaged)).isEmpty());
}

}  // namespace
}  // namespace tavimor::engine
