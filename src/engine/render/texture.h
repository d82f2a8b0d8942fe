#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/image.h"
#include "engine/scene/geometry.h"
#include "engine/scene/object.h"

namespace tavimor::engine {

enum class Filter { Linear, Nearest };

// An image on the graphics card. It is uploaded when first drawn, and again after the context was
// lost, so textures can be made and measured without a context. Edges are always clamped.
class Texture : public Object {
public:
    // Produces the pixels for an upload; an empty image when they are no longer to be had.
    using Source = std::function<Image()>;

    // With a source the pixels are given up once uploaded; without one they are kept for rebuilding.
    explicit Texture(Image image, Source source = {});
    // Asks the source for pixels only if the texture is ever drawn.
    Texture(Size size, Source source);
    ~Texture() override;

    Size getContentSize() const { return size_; }

    void setFilters(Filter minification, Filter magnification);
    Filter getMinFilter() const { return minFilter_; }
    Filter getMagFilter() const { return magFilter_; }

private:
    friend class Renderer;

    void bind();
    void upload();
    bool isUploaded() const;

    Size size_;
    Image pixels_;
    Source source_;
    Filter minFilter_ = Filter::Linear;
    Filter magFilter_ = Filter::Linear;
    bool filtersApplied_ = false;
    uint32_t handle_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace tavimor::engine
