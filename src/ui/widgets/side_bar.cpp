/*
 * Loads two images, stretches them to one width and moves the bar as the content scrolls. The
 * names stay in data_, so that FreeRes can drop the textures and ReCreateRes can fetch them again.
 * Each load through Load and each resize ends in setBarAndBase, which lays out both sprites from
 * the top; the next updateBar then puts the bar back at the scroll position.
 */
#include "ui/widgets/side_bar.h"

#include <cmath>

#include "engine/render/texture_cache.h"
#include "ui/assert_error.h"
#include "ui/widgets/stretch.h"

namespace tavimor {
namespace {

constexpr int kBaseZOrder = 0;
// Above the base whichever is added first: ReCreateRes handles the bar before the base.
constexpr int kBarZOrder = 1;
constexpr double kAtRest = 0.000001;

}  // namespace

engine::Ref<CCSideBar> CCSideBar::create(std::string_view baseFile, std::string_view barFile, float width,
                                         engine::Size size) {
    auto sideBar = engine::makeRef<CCSideBar>(Placement::Inside);
    return sideBar->initWithBase(baseFile, barFile, width, size) ? sideBar : nullptr;
}

bool CCSideBar::initWithBase(std::string_view baseFile, std::string_view barFile, float width, engine::Size size) {
    if (baseFile.empty() || barFile.empty()) ShowAssertError();
    if (!base_ && LoadNew(base_, kBaseZOrder, baseFile)) data_.baseFile = baseFile;
    if (bar_ || !LoadNew(bar_, kBarZOrder, barFile)) return false;
    data_.barFile = barFile;
    // The width goes in before the size, because setAllSize lays the sprites out at once from
    // data_.width.
    SetWidth(width);
    setAllSize(size);
    return true;
}

void CCSideBar::setAllSize(engine::Size size) {
    setContentSize(size);
    setBarAndBase();
}

void CCSideBar::setBarTexture(std::string_view file, bool loadNow) {
    if (!file.empty()) data_.barFile = file;
    if (loadNow) Load(bar_, kBarZOrder, file);
}

void CCSideBar::setBaseTexture(std::string_view file, bool loadNow) {
    if (!file.empty()) data_.baseFile = file;
    if (loadNow) Load(base_, kBaseZOrder, file);
}

void CCSideBar::FreeRes() {
    if (bar_) bar_->setTexture(nullptr);
    if (base_) base_->setTexture(nullptr);
}

void CCSideBar::ReCreateRes() {
    Load(bar_, kBarZOrder, data_.barFile);
    Load(base_, kBaseZOrder, data_.baseFile);
}

void CCSideBar::Load(engine::Ref<engine::Sprite>& sprite, int zOrder, std::string_view file) {
    if (file.empty()) return;
    if (!sprite) {
        sprite = engine::makeRef<engine::Sprite>();
        addChild(sprite, zOrder);
    }
    sprite->setTexture(engine::TextureCache::shared().addImage(file));
    setBarAndBase();
}

bool CCSideBar::LoadNew(engine::Ref<engine::Sprite>& sprite, int zOrder, std::string_view file) {
    engine::Texture* texture = engine::TextureCache::shared().addImage(file);
    if (!texture) return false;
    sprite = engine::makeRef<engine::Sprite>();
    sprite->setTexture(texture);
    addChild(sprite, zOrder);
    return true;
}

void CCSideBar::setBarAndBase() {
    for (engine::Sprite* sprite : {bar_.get(), base_.get()}) {
        if (!sprite) continue;
        // Anchor 0 puts an image's left edge on the widget's right edge, anchor 1 its right edge.
        // The top anchor keeps the upper end in place when Fit changes the height.
        sprite->setAnchorPoint({placement_ == Placement::Outside ? 0.0f : 1.0f, 1});
        sprite->setPosition({getContentSize().width, getContentSize().height});
        Fit(*sprite, sprite == bar_ ? visibleFraction_ : 1);
    }
}

void CCSideBar::Fit(engine::Sprite& sprite, float heightFraction) const {
    Stretch(sprite, sprite.getContentSize(), {data_.width, getContentSize().height * heightFraction});
}

void CCSideBar::updateBar(float position, float length) {
    if (!bar_) return;
    const float height = getContentSize().height;
    // Content that fits is still indicated while it is pulled away from its resting place.
    const bool shown = height < length || std::abs(position) >= kAtRest;
    bar_->setVisible(shown);
    if (base_) base_->setVisible(shown);
    if (!shown) return;

    // With a height of 200 and a length of 800 the fraction is 0.25 and the bar is 50 high. At
    // position 600, the end of the content, its top lies at 200 - 0.25 * 600 = 50, so it just
    // reaches the bottom.
    visibleFraction_ = height < length && length > 0 ? height / length : 1;
    Fit(*bar_, visibleFraction_);
    bar_->setPosition({bar_->getPosition().x, height - visibleFraction_ * position});
}

}  // namespace tavimor
