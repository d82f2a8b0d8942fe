#pragma once

#include "ui/layout/enums.h"
#include "ui/rich_text/pad_layer.h"

namespace tavimor {

// The scrolling text of a note pad: one label per line, stacked downwards in a holder node that the player drags.
// It tells a parent widget where it has scrolled to.
class CCNoteLayer : public PadLayer {
public:
    explicit CCNoteLayer(engine::Size size);

    void addNewNote(std::string_view text) override;
    void clearAllNotes() override;
    // Lines, not notes.
    int getNoteCount() const override;
    // The mean, gaps included.
    float getLineHeight() const;
    // The height of the first line's top above the layer's bottom edge.
    float getListY() const { return noteList_->getPosition().y; }

    // Each of these lays the lines out again and scrolls back to rest.
    void setSelfSize(engine::Size size) override;
    void setNoteOffset(float offset) override;
    void setTextAlignment(TextAlignment alignment);
    void setPushAlignment(PushAlignment alignment);
    TextAlignment getTextAlignment() const { return textAlignment_; }
    PushAlignment getPushAlignment() const { return pushAlignment_; }

    // False acts at once, true from the next registration on.
    void setCanTouched(bool canTouch);
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    float getPushAlignmentY() const;
    float getCeilY() const;
    float getBottomY() const;
    float getTextAlignmentX(const engine::Node& line) const;

    void stack(engine::Node& line, bool first);
    void updateAllItemPos();
    void returnToRest();
    void scrollTo(float y);
    void updateSelfPos(float dt);
    void tellParent(float position) const;

    engine::Ref<engine::Node> noteList_ = engine::makeRef<engine::Node>();
    float totalHeight_ = 0;
    PushAlignment pushAlignment_ = PushAlignment::Down;
    TextAlignment textAlignment_ = TextAlignment::Center;
    float inertiaSpeed_ = 0;  // points per frame
    float inertiaDirection_ = 1;
    bool canTouch_ = true;
};

}  // namespace tavimor
