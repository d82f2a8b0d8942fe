#pragma once

#include "ui/widget.h"
#include "ui/widgets/widget_image.h"

namespace tavimor {

// An image that a finger can pick up and drag, and that returns to its place when let go. Its events are
// "DragBegin", "DragMove", "Activate" (let go after hardly moving) and "DragEnd".
class CUIActionBtn : public TouchWidget {
public:
    UINodeType GetType() const override { return UINodeType::ActionBtn; }

    const std::string& GetTextureName() const { return image_.GetName(); }
    void SetTexture(std::string_view name, bool loadNow);

    bool IsDragEnable() const { return dragEnabled_; }
    // A drag under way goes on.
    void SetDragEnable(bool enabled) { dragEnabled_ = enabled; }
    // The finger, in world coordinates. It follows a move or a lift only after that event's script has run.
    engine::Point GetDragPos() const { return dragPos_; }

    void CreateNode() override { SetUINode(&image_.GetSprite()); }
    void InitNode(bool loadNow) override;
    void UpdateUISize() override { TransformNodeSize(&image_.GetSprite()); }
    void FreeRes() override { image_.Free(); }
    void ReCreateRes() override { SetTexture(GetTextureName(), true); }
    void CopyNodeData(CUIBaseData& record) const override;
    void setOpacity(uint8_t opacity) override;
    bool IsRespond() const override { return IsEnable(); }
    bool UnregisterTouch() override;
    void SetScriptFunction(std::string_view event, std::string_view text) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void Raise(bool raised);
    void PutBack();

    WidgetImage image_;
    engine::Point dragPos_;
    // The path so far, in whole points.
    int32_t dragDistance_ = 0;
    bool dragEnabled_ = true;
    bool dragging_ = false;
    std::string onDragBegin_;
    std::string onDragMove_;
    std::string onDragEnd_;
    std::string onActivate_;
};

}  // namespace tavimor
