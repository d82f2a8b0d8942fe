#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "ui/layout/records.h"

namespace tavimor {

// The scroll indicator of a list or note pad: a node as large as its widget, with a track (the base) and a bar
// hanging from its top right corner.
class CCSideBar : public engine::Node {
public:
    // On which side of the widget's right edge the images lie.
    enum class Placement { Inside, Outside };

    explicit CCSideBar(Placement placement) : placement_(placement) {}
    // Inside the widget's edge; null when the bar's image cannot be loaded.
    static engine::Ref<CCSideBar> create(std::string_view baseFile, std::string_view barFile, float width,
                                         engine::Size size);

    // Gives a side bar its images and size. Without a base image it goes on with the bar alone; false when the bar's
    // image cannot be loaded, or it already had a bar.
    bool initWithBase(std::string_view baseFile, std::string_view barFile, float width, engine::Size size);

    const SideBarData& GetData() const { return data_; }
    // Takes effect with the next size or image.
    void SetWidth(float width) { data_.width = width; }

    // A new size or image puts the bar at the top.
    void setAllSize(engine::Size size);
    // An empty name changes nothing. Without `loadNow` the name is only stored.
    void setBarTexture(std::string_view file, bool loadNow);
    void setBaseTexture(std::string_view file, bool loadNow);
    void FreeRes();
    void ReCreateRes();

    // Shows how much of the content is in view, and where. Content that fits and rests hides the side bar.
    void updateBar(float position, float length);

private:
    void Load(engine::Ref<engine::Sprite>& sprite, int zOrder, std::string_view file);
    // Only when the image is there.
    bool LoadNew(engine::Ref<engine::Sprite>& sprite, int zOrder, std::string_view file);
    void setBarAndBase();
    void Fit(engine::Sprite& sprite, float heightFraction) const;

    engine::Ref<engine::Sprite> bar_;
    engine::Ref<engine::Sprite> base_;
    Placement placement_;
    SideBarData data_;
    float visibleFraction_ = 1;
};

}  // namespace tavimor
