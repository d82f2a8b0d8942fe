#include "engine/backend/image_codec.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tavimor::engine
