#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace tavimor::engine {

// The two OpenGL blend factors, for colours that are premultiplied by their alpha.
struct Blend {
    static constexpr uint32_t kOne = 1;
    static constexpr uint32_t kOneMinusSourceAlpha = 0x0303;

    uint32_t source = kOne;
    uint32_t destination = kOneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

// Texture coordinates of a quad's corners: bottom left, bottom right, top left, top right.
using TextureCorners = std::array<Point, 4>;
inline constexpr TextureCorners kWholeTexture{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};

struct Quad {
    Rect area;
    TextureCorners corners = kWholeTexture;
    Color4 color{255, 255, 255, 255};  // premultiplied
    Blend blend = {};
};

// Draws quads on OpenGL ES 2 in the order given; neighbours that share texture, blending and clip
// leave in one draw call. World coordinates are pixels from the bottom left of the view.
// Main thread only. A context must be current from beginFrame on, and its objects go with it.
class Renderer {
public:
    Renderer();

    // Says that the context has been replaced. Shaders and textures rebuild themselves when next used.
    static void contextRecreated();
    static uint32_t contextGeneration();

    // Clears the view to black.
    void beginFrame(Size view);
    void endFrame();

    void drawQuad(Texture& texture, const Affine& toWorld, const Quad& quad);
    void fillRect(const Rect& world, Color3 color, uint8_t opacity);

    // What has been drawn so far; call it before the buffers are swapped.
    Image readPixels();
    // Since beginFrame.
    int drawCalls() const { return drawCalls_; }

private:
    friend class ClipScope;

    struct Vertex {
        Point position;
        Point texture;
        Color4 color;
    };

    // In whole pixels.
    struct Clip {
        int left;
        int bottom;
        int right;
        int top;
    };

    void setUpContext();
    void setClip(const Clip& clip);
    void flush();

    std::vector<Vertex> batch_;
    Ref<Texture> texture_;
    Blend blend_;
    Clip clip_{};
    Ref<Texture> white_;
    int width_ = 0;
    int height_ = 0;
    int drawCalls_ = 0;
    int viewScaleUniform_ = -1;
    uint32_t generation_ = 0;
};

// What the current context shows, made opaque as a window is.
Image readFramebuffer(int width, int height);

// While it lives, drawing is kept inside a world rectangle and inside every enclosing clip.
class ClipScope {
public:
    ClipScope(Renderer& renderer, const Rect& world);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    Renderer& renderer_;
    Renderer::Clip enclosing_;
};

}  // namespace tavimor::engine
