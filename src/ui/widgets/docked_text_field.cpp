/*
 * Keeps a text docked inside a field rectangle. Whatever can change the size of the text, the
 * field or the docking ends in UpdateTextPosByField, because the position depends on all three.
 * Rich text differs only in its texture, which makeTexture wraps at a width; a change of that
 * width or of the mode therefore rebuilds the texture before the text is placed again.
 */
#include "ui/widgets/docked_text_field.h"

#include "ui/rich_text/multi_string_parser.h"

namespace tavimor {
namespace {

using engine::Point;

// How much of the spare width lies left of the text, and of the spare height below it.
Point DockFractions(TextDockType type) {
    switch (type) {
        case TextDockType::Center: return {0.5f, 0.5f};
        case TextDockType::LeftTop: return {0, 1};
        case TextDockType::RightTop: return {1, 1};
        case TextDockType::RightBottom: return {1, 0};
        case TextDockType::Left: return {0, 0.5f};
        case TextDockType::Right: return {1, 0.5f};
        case TextDockType::Top: return {0.5f, 1};
        case TextDockType::Bottom: return {0.5f, 0};
        // Any other value docks the text at the bottom left.
        default: return {0, 0};
    }
}

}  // namespace

engine::Ref<UITextFieldTTF> UITextFieldTTF::textFieldWithPlaceHolder(std::string_view text, std::string_view fontName,
                                                                     float fontSize) {
    auto field = engine::makeRef<UITextFieldTTF>();
    field->setStyle({std::string(fontName), fontSize});
    field->setText(text);
    return field;
}

void UITextFieldTTF::SetFieldSize(engine::Size size) {
    // Only the width affects wrapping; a new height merely moves the text.
    const bool widthChanged = std::exchange(fieldSize_, size).width != size.width;
    if (richText_ && widthChanged) updateTexture();
    UpdateTextPosByField();
}

void UITextFieldTTF::SetTextDockType(TextDockType type) {
    dockType_ = type;
    UpdateTextPosByField();
}

// A text of 80 by 20 centred in a field of 200 by 40 goes to (60, 10). A text wider than the field
// gets a negative position and sticks out: at a width of 300, by 50 on both sides.
void UITextFieldTTF::UpdateTextPosByField() {
    const Point dock = DockFractions(dockType_);
    const engine::Size text = getContentSize();
    setPosition({(fieldSize_.width - text.width) * dock.x, (fieldSize_.height - text.height) * dock.y});
    // The middle of the field as seen from the text's own corner, in the example (100, 20) - (60,
    // 10) = (40, 10). It has to follow setPosition, whose result it reads.
    setDefaultBlinkPos(Point{fieldSize_.width / 2, fieldSize_.height / 2} - getPosition());
}

void UITextFieldTTF::setMultiLineEnable(bool enabled) {
    if (std::exchange(richText_, enabled) == enabled) return;
    updateTexture();
    UpdateTextPosByField();
}

void UITextFieldTTF::setMultiTextWidth(float width) {
    richTextWidth_ = width;
    // The width is kept for when rich text is turned on; a plain text does not depend on it.
    if (!richText_) return;
    updateTexture();
    UpdateTextPosByField();
}

void UITextFieldTTF::initWithMultiString(std::string_view text, std::string_view fontName, float fontSize,
                                         float lineWidth) {
    // Stored before the text is set, so that a texture built from here on wraps at the new width.
    richTextWidth_ = lineWidth;
    setStyle({std::string(fontName), fontSize, {}, engine::TextAlign::Left});
    setText(text);
    UpdateTextPosByField();
}

engine::Ref<engine::Texture> UITextFieldTTF::makeTexture() const {
    // An empty text takes the plain way even in rich mode.
    if (!richText_ || getString().empty()) return TextField::makeTexture();
    const float width = richTextWidth_ > 0 ? richTextWidth_ : fieldSize_.width;
    return engine::makeRef<engine::Texture>(
        RenderRichText(getString(), getStyle().fontName, getStyle().fontSize, width));
}

void UITextFieldTTF::insertText(std::string_view text) {
    // Keeps the field alive for the placing below, should the base call lead to the release of the
    // last other reference.
    const engine::Ref<UITextFieldTTF> self = this;
    TextField::insertText(text);
    UpdateTextPosByField();
}

void UITextFieldTTF::deleteBackward() {
    const engine::Ref<UITextFieldTTF> self = this;
    TextField::deleteBackward();
    UpdateTextPosByField();
}

// A masked text changes its width as its last character is shown or covered.
void UITextFieldTTF::didAttachWithIME() {
    TextField::didAttachWithIME();
    UpdateTextPosByField();
}

void UITextFieldTTF::didDetachWithIME() {
    TextField::didDetachWithIME();
    UpdateTextPosByField();
}

}  // namespace tavimor
