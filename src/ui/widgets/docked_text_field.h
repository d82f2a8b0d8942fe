#pragma once

#include "engine/text/text_field.h"
#include "ui/layout/enums.h"

namespace tavimor {

// The drawing node of a text widget: a text field that docks itself inside the widget's rectangle.
class UITextFieldTTF : public engine::TextField {
public:
    UITextFieldTTF() { setAnchorPoint({0, 0}); }
    // Shows the text itself, not as a placeholder.
    static engine::Ref<UITextFieldTTF> textFieldWithPlaceHolder(std::string_view text, std::string_view fontName,
                                                                float fontSize);

    void SetFieldSize(engine::Size size);
    void SetTextDockType(TextDockType type);
    TextDockType GetTextDockType() const { return dockType_; }
    void UpdateTextPosByField();

    // Lays the text out as rich text, wrapped at the given width or, without one, at the field's.
    void setMultiLineEnable(bool enabled);
    void setMultiTextWidth(float width);
    // The text from the top left, wrapped at that width once rich text is on.
    void initWithMultiString(std::string_view text, std::string_view fontName, float fontSize, float lineWidth);

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void didAttachWithIME() override;
    void didDetachWithIME() override;

private:
    engine::Ref<engine::Texture> makeTexture() const override;

    engine::Size fieldSize_;
    TextDockType dockType_ = TextDockType::Center;
    bool richText_ = false;
    float richTextWidth_ = 0;
};

}  // namespace tavimor
