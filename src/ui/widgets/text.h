#pragma once

#include "ui/widget.h"
#include "ui/widgets/docked_text_field.h"

namespace tavimor {

// A line or wrapped block of UTF-8 text. Unless it is read-only, a tap on it opens the keyboard and it takes input.
class CUIText : public TouchWidget {
public:
    UINodeType GetType() const override { return UINodeType::Text; }
    UITextFieldTTF& GetTTF() const { return *field_; }

    // Without `apply` the text is only kept, and shows when the resources are next made.
    void SetText(std::string_view text, bool apply);
    const std::string& GetText() const { return field_->getText(); }
    // One that is not empty also empties the field.
    void SetPlaceHolder(std::string_view text);

    void SetFont(std::string_view name, float size);
    const std::string& GetFont() const { return field_->getStyle().fontName; }
    float GetFontSize() const { return field_->getStyle().fontSize; }
    void SetDimensions(float width, float height) { field_->setDimensions({width, height}); }
    void SetTextDockType(TextDockType type) { field_->SetTextDockType(type); }
    TextDockType GetTextDockType() const { return field_->GetTextDockType(); }
    // Only stored: the layout's edit type decides whether the text wraps.
    void SetTextEditType(EnumUITextEditType type) { editType_ = type; }
    EnumUITextEditType GetTextEditType() const { return editType_; }

    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return readOnly_; }
    void SetInputCountLimit(int limit, bool countCharacters);
    void SetIMEKeyBoardType(int type) { field_->setIMEKeyBoardType(type); }
    void SetBlinkLabelColor(engine::Color3 color) { field_->setBlinkLabelColor(color); }
    // The kind is "Insert" or "Delete"; the length is in bytes.
    void AddScriptFunctionOnLength(int length, std::string_view kind, std::string_view script);
    // Nothing while the widget takes no touches.
    void DetachWithIME();

    void CreateNode() override { SetUINode(field_); }
    void InitNode(bool loadNow) override;
    // A reused item window keeps its texts; screens rely on that.
    void ResetNode() override {}
    void UpdateUISize() override { field_->SetFieldSize(getContentSize()); }
    void FreeRes() override { keptText_ = GetText(); }
    void ReCreateRes() override;
    void setOpacity(uint8_t opacity) override;
    void CopyNodeData(CUIBaseData& record) const override;

    bool IsRespond() const override { return !readOnly_; }
    bool IsCanTounch() const override { return CUINode::IsCanTounch() && !readOnly_; }
    void OnActivate() override { field_->attachWithIME(); }
    void LastFocus() override { field_->detachWithIME(); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    // Ahead of every window, so that a touch anywhere else closes the keyboard.
    static constexpr int kTouchPriority = -128;

    int GetHandlerPriority() const override { return kTouchPriority; }

    engine::Ref<UITextFieldTTF> field_ = engine::makeRef<UITextFieldTTF>();
    std::string keptText_;
    bool readOnly_ = true;
    EnumUITextEditType editType_ = EnumUITextEditType::SingleLine;
};

}  // namespace tavimor
