/*
 * Draws node trees into a headless window, reads the pixels back and answers questions about them,
 * and also builds small PNG files, whole or spoilt, as test input. Each picture passes through
 * Draw, which replaces picture_, so At and Count have something to read only after the first Draw.
 * DrawRunningScene takes its root from the shared director, whose window size the constructor
 * sets.
 */
#include "support/engine/canvas.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <map>

#include "base/check.h"
#include "base/numbers.h"
#include "engine/backend/image_codec.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/files.h"

namespace tavimor::engine {

std::ostream& operator<<(std::ostream& stream, Color3 color) {
    return stream << fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

}  // namespace tavimor::engine

namespace tavimor::test {

// window_ is declared before renderer_, so the window is open when the renderer is made and
// outlives it.
Canvas::Canvas(int width, int height)
    : size_{static_cast<float>(width), static_cast<float>(height)},
      window_(engine::Window::open({width, height, true})) {
    TAVIMOR_CHECK(window_);
    engine::Renderer::contextRecreated();
    engine::Director::shared().setWinSize(size_);
}

void Canvas::Draw(engine::Node& root) {
    renderer_.beginFrame(size_);
    root.visit(renderer_, {});
    renderer_.endFrame();
    picture_ = renderer_.readPixels();
    SaveIfAsked();
}

void Canvas::DrawRunningScene() { Draw(*engine::Director::shared().getRunningScene()); }

void Canvas::LoseContext() {
    TAVIMOR_CHECK(window_->recreateContext());
    engine::Renderer::contextRecreated();
}

void Canvas::SaveIfAsked() {
    const char* folder = std::getenv("TAVIMOR_SCREENSHOTS");
    if (!folder) return;
    // There is no current test outside a running one, so with the variable set, drawing has to
    // happen inside a test.
    const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
    EXPECT_TRUE(engine::writePng(fmt::format("{}/{}-{}.png", folder, test, ++pictures_), picture_));
}

engine::Color3 Canvas::At(int x, int y) const {
    // The picture's rows run from the top and y from the bottom: in a picture 320 high, y = 0
    // reads row 319. Both x and y must lie inside the picture.
    const engine::Color4 pixel = picture_.row(picture_.getHeight() - 1 - y)[x];
    return {pixel.r, pixel.g, pixel.b};
}

int Canvas::Count(engine::Color3 color, const engine::Rect& area) const {
    int count = 0;
    // Edges are cut to whole pixels and the upper one is left out: from 10 to 12.9 covers 10 and
    // 11.
    for (int y = TruncateTo(area.minY()); y < TruncateTo(area.maxY()); ++y) {
        for (int x = TruncateTo(area.minX()); x < TruncateTo(area.maxX()); ++x) count += At(x, y) == color;
    }
    return count;
}

std::string PngOf(std::initializer_list<std::string_view> rows, int scale) {
    std::map<char, uint32_t> colors{{'R', 0xFF0000FF}, {'G', 0x00FF00FF}, {'B', 0x0000FFFF},
                                    {'Y', 0xFFFF00FF}, {'W', 0xFFFFFFFF}, {'h', 0xFFFFFF80}};
    // The first row sets the width for all: two letters in three rows at scale 4 make 8 by 12
    // pixels.
    engine::Image image(CountOf(*rows.begin()) * scale, CountOf(rows) * scale);
    int y = 0;
    for (std::string_view row : rows) {
        // A letter that is not in the map gets the value 0 there, which is transparent.
        for (int x = 0; x < CountOf(row); ++x) image.fillWithColor(colors[row[x]], x * scale, y, scale, scale);
        y += scale;
    }
    const TempDir folder;
    TAVIMOR_CHECK(engine::writePng(folder.Path("image.png"), image));
    return folder.Read("image.png");
}

std::string WithUndecodablePixels(std::string png) {
    const size_t data = png.find("IDAT");
    size_t length = 0;
    // A chunk is its length, its type, its data and a checksum, with numbers high byte first: 00
    // 00 01 02 is 258.
    for (size_t i = data - 4; i < data; ++i) length = length << 8 | static_cast<uint8_t>(png[i]);
    // The low four bits of the first data byte name the compression method. Deflate's 8 becomes 7,
    // which zlib turns down.
    png[data + 4] ^= 0x0F;
    // The checksum covers the type and the data but not the length, hence 4 + length bytes from
    // the type on.
    const uLong checksum = crc32(0, reinterpret_cast<const Bytef*>(png.data() + data), static_cast<uInt>(4 + length));
    for (int i = 0; i < 4; ++i) png[data + 4 + length + i] = static_cast<char>(checksum >> (24 - 8 * i));
    return png;
}

}  // namespace tavimor::test
