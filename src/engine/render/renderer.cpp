/*
 * Collects quads in a batch and sends them to OpenGL ES together. drawQuad transforms the corners
 * itself, so quads with different transforms share a batch; a change of texture, blending or clip,
 * or a full batch, forces a flush. A frame runs from beginFrame through the draws to endFrame.
 * Once contextRecreated has raised the generation, the next beginFrame rebuilds the program and
 * buffers first.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

#include "base/numbers.h"
#include "engine/render/quad_program.h"

namespace tavimor::engine {
namespace {

constexpr size_t kCornersPerQuad = 4;
// That makes 16384 corners, and the highest index, 16383, fits a GLushort.
constexpr size_t kQuadsPerBatch = 4096;
constexpr std::array<GLushort, 6> kQuadTriangles{0, 1, 2, 2, 1, 3};

uint32_t currentGeneration = 1;

void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

template <class T>
void fillBuffer(GLenum target, const std::vector<T>& items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// One index list serves every batch: quad 1 uses corners 4, 5, 6, 6, 5 and 7.
std::vector<GLushort> batchIndices() {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < kQuadsPerBatch; ++quad) {
        for (GLushort corner : kQuadTriangles) {
            indices.push_back(static_cast<GLushort>(quad * kCornersPerQuad + corner));
        }
    }
    return indices;
}

// Multiplied by this texel a vertex colour stays as it is, so plain rectangles go through the same
// program as pictures.
Image whitePixel() {
    Image image(1, 1);
    image.fillWithColor(0xFFFFFFFF, 0, 0, 1, 1);
    return image;
}

}  // namespace

Renderer::Renderer() : white_(makeRef<Texture>(whitePixel())) { batch_.reserve(kQuadsPerBatch * kCornersPerQuad); }

void Renderer::contextRecreated() { ++currentGeneration; }

uint32_t Renderer::contextGeneration() { return currentGeneration; }

// Nothing else draws in the context, so the one program and its buffers stay bound for good.
void Renderer::setUpContext() {
    generation_ = currentGeneration;
    viewScaleUniform_ = useQuadProgram();

    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, batchIndices(), GL_STATIC_DRAW);
    // glVertexAttribPointer records the buffer bound at the time of the call, so this one must be
    // bound before the attributes are described.
    bindNewBuffer(GL_ARRAY_BUFFER);
    const auto describe = [](GLuint attribute, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Only the byte colours are normalised, which takes 255 to 1.0.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(kPositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kTextureAttribute, 2, GL_FLOAT, offsetof(Vertex, texture));
    describe(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
}

void Renderer::beginFrame(Size view) {
    if (generation_ != currentGeneration) setUpContext();
    // At least 1, because the scale below divides by it.
    width_ = std::max(SaturateTo(view.width), 1);
    height_ = std::max(SaturateTo(view.height), 1);
    drawCalls_ = 0;
    glViewport(0, 0, width_, height_);
    glUniform2f(viewScaleUniform_, 2.0f / static_cast<float>(width_), 2.0f / static_cast<float>(height_));
    // glClear obeys the scissor, so the clip must cover the whole view first.
    setClip({0, 0, width_, height_});
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() {
    flush();
    // With no texture set, the next frame's first quad takes the branch that sets texture and
    // blending.
    texture_ = nullptr;
}

void Renderer::drawQuad(Texture& texture, const Affine& toWorld, const Quad& quad) {
    const bool full = batch_.size() == kQuadsPerBatch * kCornersPerQuad;
    if (full || texture_.get() != &texture || blend_ != quad.blend) {
        // Queued quads need the old texture and blending, so they go out before either is
        // replaced.
        flush();
        texture_ = &texture;
        blend_ = quad.blend;
    }
    const auto [left, bottom] = quad.area.origin;
    const float right = left + quad.area.size.width;
    const float top = bottom + quad.area.size.height;
    batch_.push_back({toWorld.apply(Point{left, bottom}), quad.corners[0], quad.color});
    batch_.push_back({toWorld.apply(Point{right, bottom}), quad.corners[1], quad.color});
    batch_.push_back({toWorld.apply(Point{left, top}), quad.corners[2], quad.color});
    batch_.push_back({toWorld.apply(Point{right, top}), quad.corners[3], quad.color});
}

void Renderer::fillRect(const Rect& world, Color3 color, uint8_t opacity) {
    drawQuad(*white_, Affine{}, {.area = world, .color = premultiplied(color, opacity)});
}

void Renderer::flush() {
    if (batch_.empty()) return;
    texture_->bind();
    glBlendFunc(blend_.source, blend_.destination);
    fillBuffer(GL_ARRAY_BUFFER, batch_, GL_STREAM_DRAW);
    // Three quads are 12 corners and 18 indices. The null pointer below means offset 0 in the
    // bound index buffer.
    const size_t indices = batch_.size() / kCornersPerQuad * kQuadTriangles.size();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_SHORT, nullptr);
    batch_.clear();
    ++drawCalls_;
}

void Renderer::setClip(const Clip& clip) {
    // Quads queued so far belong under the old clip.
    flush();
    clip_ = clip;
    glScissor(clip.left, clip.bottom, clip.right - clip.left, clip.top - clip.bottom);
}

Image Renderer::readPixels() {
    flush();
    return readFramebuffer(width_, height_);
}

Image readFramebuffer(int width, int height) {
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // OpenGL delivers the bottom row first, whereas an Image starts at the top.
    image.flipVertically();
    for (Color4& pixel : image.pixels()) pixel.a = kOpaque;
    return image;
}

// Sums are taken in 64 bits and held within the enclosing clip, so nesting can only shrink it. In
// a clip from 0 to 100, x -20 and width 50 give 0 to 30, while x 150 gives 100 to 100, which is
// empty but never negative.
ClipScope::ClipScope(Renderer& renderer, const Rect& world) : renderer_(renderer), enclosing_(renderer.clip_) {
    const auto within = [](int64_t value, int low, int high) {
        return static_cast<int>(std::clamp<int64_t>(value, low, high));
    };
    const int64_t x = SaturateTo(world.origin.x);
    const int64_t y = SaturateTo(world.origin.y);
    const int left = within(x, enclosing_.left, enclosing_.right);
    const int bottom = within(y, enclosing_.bottom, enclosing_.top);
    renderer.setClip({left, bottom, within(x + SaturateTo(world.size.width), left, enclosing_.right),
                      within(y + SaturateTo(world.size.height), bottom, enclosing_.top)});
}

// setClip first flushes what was drawn inside. Nested scopes must end in reverse order, as each
// restores the clip it found.
ClipScope::~ClipScope() { renderer_.setClip(enclosing_); }

}  // namespace tavimor::engine
