#pragma once

#include "ui/widget.h"
#include "ui/widgets/widget_image.h"

namespace tavimor {

// A horizontal slider: a cap image cut at the progress, and a button to drag it by. Its event is "OnProgress".
class CUISliderBar : public TouchWidget {
public:
    UINodeType GetType() const override { return UINodeType::SliderBar; }

    const std::string& GetCapTextureName() const { return cap_.GetName(); }
    const std::string& GetBtnTextureName() const { return button_.GetName(); }
    void SetCapTextrue(std::string_view name, bool loadNow);
    void SetBtnTextrue(std::string_view name, bool loadNow);

    float GetBtnWidthInPixels() const { return buttonSize_.width; }
    float GetBtnHeightInPixels() const { return buttonSize_.height; }
    void SetBtnWidthInPixels(float width);
    void SetBtnHeightInPixels(float height);

    float GetProgress() const { return progress_; }
    // Runs no script, and unlike a drag is not held within 0 to 1.
    void SetProgress(float progress);

    void CreateNode() override;
    void InitNode(bool loadNow) override;
    void UpdateUISize() override;
    void FreeRes() override;
    void ReCreateRes() override;
    void CopyNodeData(CUIBaseData& record) const override;
    void SetScriptFunction(std::string_view event, std::string_view text) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override { UpdateProgress(convertToNodeSpace(touch.location)); }

private:
    void UpdateCapImage();
    void UpdateBtnImage();
    void UpdateProgress(engine::Point point);

    WidgetImage cap_;
    WidgetImage button_;
    // Of the whole cap image.
    engine::Size capSize_;
    engine::Size buttonSize_{50, 50};
    float progress_ = 1;
    // Where the drag began or last changed the progress, so that slow moves add up.
    engine::Point lastDragPoint_;
    std::string onProgress_;
};

}  // namespace tavimor
