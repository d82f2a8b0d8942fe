#pragma once

#include <memory>
#include <ostream>
#include <string_view>

#include "engine/backend/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace tavimor::engine {

std::ostream& operator<<(std::ostream& stream, Color3 color);

}  // namespace tavimor::engine

namespace tavimor::test {

// A real, headless GL surface to draw nodes on and read pixels from. Coordinates start at the bottom left.
// With TAVIMOR_SCREENSHOTS set to a folder, every picture drawn is also saved there under the test's name.
class Canvas {
public:
    Canvas(int width, int height);

    void Draw(engine::Node& root);
    void DrawRunningScene();
    // As a phone does to an app in the background.
    void LoseContext();

    // Of the last picture drawn.
    engine::Color3 At(int x, int y) const;
    int Count(engine::Color3 color, const engine::Rect& area) const;
    int Count(engine::Color3 color) const { return Count(color, {{}, size_}); }
    int DrawCalls() const { return renderer_.drawCalls(); }

private:
    void SaveIfAsked();

    engine::Size size_;
    std::unique_ptr<engine::Window> window_;
    engine::Renderer renderer_;
    engine::Image picture_;
    int pictures_ = 0;
};

// The content of a PNG file. Each text is a row from the top, each letter a square of `scale` pixels:
// Red, Green, Blue, Yellow, White, half-transparent white (h), or transparent (anything else).
std::string PngOf(std::initializer_list<std::string_view> rows, int scale = 1);
// The PNG with its compressed pixels spoilt and its checksums made to fit again: whole, but not to be decoded.
std::string WithUndecodablePixels(std::string png);

}  // namespace tavimor::test
