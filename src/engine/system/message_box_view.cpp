/*
 * Paints the front box of the shared queue as a veil over the whole window, a centred panel and
 * two labels, and does nothing while no box waits. The labels are kept between frames with a copy
 * of the box they were made from, and are made anew only when the front box differs from that
 * copy. Heights run upwards from the bottom of the window, so the text lies below the title.
 */
#include "engine/system/message_box_view.h"

#include "engine/render/renderer.h"
#include "engine/system/message_box.h"

namespace tavimor::engine {
namespace {

constexpr float kMargin = 24;
constexpr float kTitleSize = 28;
constexpr float kTextSize = 22;
constexpr size_t kMaxShownBytes = 600;
constexpr uint8_t kVeilOpacity = 150;
constexpr Color3 kPanelColor{44, 48, 60};

Ref<Label> makeLabel(const std::string& text, float size, float width) {
    auto label =
        makeRef<Label>(shownAsUtf8(text).substr(0, kMaxShownBytes), TextStyle{"", size, {width, 0}, TextAlign::Left});
    label->setAnchorPoint({0, 0});
    return label;
}

}  // namespace

void MessageBoxView::draw(Renderer& renderer, Size window) {
    const MessageBox* box = MessageBoxes::shared().front();
    if (!box) return;
    if (!text_ || *box != shown_) {
        shown_ = *box;
        title_ = makeLabel(box->title, kTitleSize, window.width - 4 * kMargin);
        text_ = makeLabel(box->text, kTextSize, window.width - 4 * kMargin);
    }
    const float textHeight = text_->getContentSize().height;
    // The three margins lie under the text, between text and title, and above the title. With a
    // text of 100, a title of 30 and a window of 800, the panel is 202 high from 299, the text
    // sits at 323 and the title at 447.
    const float height = title_->getContentSize().height + textHeight + 3 * kMargin;
    const float bottom = (window.height - height) / 2;
    renderer.fillRect({{}, window}, {0, 0, 0}, kVeilOpacity);
    renderer.fillRect({{kMargin, bottom}, {window.width - 2 * kMargin, height}}, kPanelColor, kOpaque);
    text_->setPosition({2 * kMargin, bottom + kMargin});
    title_->setPosition({2 * kMargin, bottom + textHeight + 2 * kMargin});
    text_->visit(renderer, {});
    title_->visit(renderer, {});
}

}  // namespace tavimor::engine
