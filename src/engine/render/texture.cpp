/*
 * Ties an image to a GL texture object that is made on demand and remade for each new context.
 * Binding is where everything happens: it uploads if the stored generation is not the current one,
 * then sends the filters if they are pending. Constructing a texture or setting its filters makes
 * no GL call.
 */
#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/render/renderer.h"

namespace tavimor::engine {
namespace {

GLint toGl(Filter filter) { return filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR; }

}  // namespace

Texture::Texture(Image image, Source source)
    : size_{static_cast<float>(image.getWidth()), static_cast<float>(image.getHeight())},
      pixels_(std::move(image)),
      source_(std::move(source)) {}

Texture::Texture(Size size, Source source) : size_(size), source_(std::move(source)) {}

Texture::~Texture() {
    // A handle from an earlier context must be left alone, since the same number may name another
    // texture in the current one.
    if (isUploaded()) glDeleteTextures(1, &handle_);
}

void Texture::setFilters(Filter minification, Filter magnification) {
    minFilter_ = minification;
    magFilter_ = magnification;
    // GL sets parameters on the bound texture, so the change waits for the next bind.
    filtersApplied_ = false;
}

bool Texture::isUploaded() const { return generation_ == Renderer::contextGeneration(); }

void Texture::bind() {
    if (!isUploaded()) upload();
    glBindTexture(GL_TEXTURE_2D, handle_);
    if (std::exchange(filtersApplied_, true)) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, toGl(minFilter_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, toGl(magFilter_));
}

void Texture::upload() {
    if (pixels_.isEmpty() && source_) pixels_ = source_();
    // An incomplete texture would draw black; a transparent pixel draws nothing.
    if (pixels_.isEmpty()) pixels_ = Image(1, 1);
    pixels_.premultiplyAlpha();

    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // OpenGL ES 2 samples textures whose sides are not powers of two only when they are clamped
    // and have no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels_.getWidth(), pixels_.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.pixels().data());
    generation_ = Renderer::contextGeneration();
    // A new GL object starts with default filters, so bind must send ours again.
    filtersApplied_ = false;
    if (source_) pixels_ = {};
}

}  // namespace tavimor::engine
