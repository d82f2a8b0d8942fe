#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace tavimor {

// The scroll indicator of a list or note pad: a node as large as its widget, with a track (the base) and a bar
// hanging from its top right corner.
class CCSideBar : public engine::Node {
public:
    // On which side of the widget's right edge the images lie. Every call that takes it puts the bar at the top.
    enum class Placement { Inside, Outside };

    void setAllSize(float width, engine::Size size, Placement placement);
    // An empty file name frees the image.
    void setBarTexture(std::string_view file, Placement placement);
    void setBaseTexture(std::string_view file, Placement placement);

    // Shows how much of the content is in view, and where. Content that fits and rests hides the side bar.
    void updateBar(float position, float length);

private:
    void SetTexture(engine::Ref<engine::Sprite>& sprite, int zOrder, std::string_view file, Placement placement);
    void setBarAndBase(Placement placement);
    void Fit(engine::Sprite& sprite, float heightFraction) const;

    engine::Ref<engine::Sprite> bar_;
    engine::Ref<engine::Sprite> base_;
    float width_ = 0;
    float visibleFraction_ = 1;
};

}  // namespace tavimor
