/*
 * Moves text, font and input settings between the layout record and the field that shows and edits
 * them. The field holds the live text; keptText_ bridges the time from FreeRes to ReCreateRes and
 * holds a text that is not applied yet. Applied changes of text, placeholder or font end in
 * UpdateUISize, which hands the field the widget's size again.
 */
#include "ui/widgets/text.h"

#include <cmath>

namespace tavimor {

void CUIText::SetText(std::string_view text, bool apply) {
    keptText_ = text;
    if (!apply) return;
    field_->setText(keptText_);
    UpdateUISize();
}

void CUIText::SetPlaceHolder(std::string_view text) {
    field_->setPlaceHolder(text);
    UpdateUISize();
}

void CUIText::SetFont(std::string_view name, float size) {
    // Sizes that went through the layout file's text or a script's number may differ by rounding alone.
    constexpr float kSameSize = 1e-5f;
    if (name == GetFont() && std::abs(size - GetFontSize()) < kSameSize) return;
    // Starting from the current style keeps the box and alignment that InitNode set for wrapped
    // text.
    engine::TextStyle style = field_->getStyle();
    style.fontName = name;
    style.fontSize = size;
    field_->setStyle(std::move(style));
    UpdateUISize();
}

void CUIText::SetReadOnly(bool readOnly) {
    // The new value is stored before UpdateTouch runs, because IsCanTounch reads it. Setting the
    // same value again does nothing.
    if (std::exchange(readOnly_, readOnly) != readOnly) UpdateTouch();
}

void CUIText::SetInputCountLimit(int limit, bool countCharacters) {
    field_->setInputCountLimit(limit);
    field_->setIsCharacterCount(countCharacters);
}

void CUIText::AddScriptFunctionOnLength(int length, std::string_view kind, std::string_view script) {
    if (kind == "Insert") field_->addScriptFunctionOnLengthInsert(length, script);
    if (kind == "Delete") field_->addScriptFunctionOnLengthDelete(length, script);
}

void CUIText::DetachWithIME() {
    if (IsCanTounch()) field_->detachWithIME();
}

void CUIText::InitNode(bool loadNow) {
    if (const auto* record = GetData<CUIData_Text>()) {
        engine::TextStyle style{record->font, record->fontSize};
        if (record->textEditType == EnumUITextEditType::MultiLine) {
            // The wrapping width comes from the layout record. A single line gets no box.
            style.box = {record->absoluteRect.size.width, 0};
            style.align = engine::TextAlign::Left;
        }
        field_->setStyle(std::move(style));
        field_->setColor(record->textColor);
        SetReadOnly(record->readOnly);
        SetTextDockType(record->textDockType);
        SetText(record->text, loadNow);
        SetTextEditType(record->textEditType);
    }
    CUINode::InitNode(loadNow);
}

void CUIText::ReCreateRes() {
    // With nothing kept the field is left alone.
    if (!keptText_.empty()) SetText(keptText_, true);
}

void CUIText::setOpacity(uint8_t opacity) {
    field_->setOpacity(opacity);
    CUINode::setOpacity(opacity);
}

void CUIText::CopyNodeData(CUIBaseData& record) const {
    CUINode::CopyNodeData(record);
    auto* own = dynamic_cast<CUIData_Text*>(&record);
    if (!own) return;
    own->text = GetText();
    own->font = GetFont();
    own->fontSize = GetFontSize();
    own->readOnly = readOnly_;
    own->textDockType = GetTextDockType();
    own->textEditType = editType_;
    own->textColor = field_->getColor();
    // Rims and shadows are not drawn, but saving a layout must not lose them.
    if (const auto* loaded = GetData<CUIData_Text>()) {
        own->rim = loaded->rim;
        own->shadow = loaded->shadow;
    }
}

bool CUIText::onTouchBegan(const engine::Touch& touch) {
    const bool inside = CheckContainsTouchPoint(touch);
    // The hint goes as soon as the finger is down. Passing an empty one spares text already typed,
    // which a hint with words would wipe.
    inside ? SetPlaceHolder("") : LastFocus();
    return inside;
}

// The place of release decides: a finger that slid off the widget closes the keyboard instead of
// opening it.
void CUIText::onTouchEnded(const engine::Touch& touch) { CheckContainsTouchPoint(touch) ? OnActivate() : LastFocus(); }

}  // namespace tavimor
