#pragma once

#include "ui/rich_text/pad_layer.h"
#include "ui/widget.h"

namespace tavimor {

// What the note pad and the float pad share: a widget around one layer of notes, which keeps the settings.
template <std::derived_from<PadLayer> Layer>
class Pad : public CUINode {
public:
    Layer& GetLayer() const { return *layer_; }

    // UTF-8, with rich-text markup.
    virtual void AddNewNote(std::string_view text) { layer_->addNewNote(text); }
    virtual void ClearAllNotes() { layer_->clearAllNotes(); }
    int GetNoteNum() const { return layer_->getNoteCount(); }

    const std::string& GetFontName() const { return layer_->style.fontName; }
    void SetFontName(std::string_view name) { layer_->style.fontName = name; }
    float GetFontSize() const { return layer_->style.fontSize; }
    void SetFontSize(float size) { layer_->style.fontSize = size; }
    float GetNoteOffset() const { return layer_->getNoteOffset(); }
    void SetNoteOffset(float offset) { layer_->setNoteOffset(offset); }

    void CreateNode() override {
        layer_->setSelfSize(getContentSize());
        SetUINode(layer_);
    }
    void UpdateUISize() override { layer_->setSelfSize(getContentSize()); }
    void FreeRes() override { layer_->clearAllNotes(); }

protected:
    // For the properties that both kinds of record have.
    void ApplySharedProperties(const auto& record) {
        SetFontName(record.font);
        SetFontSize(record.fontSize);
        SetNoteOffset(record.noteOffset);
        layer_->style.lineWidth = record.lineWidth;
    }

    void CopySharedProperties(auto& record) const {
        record.font = GetFontName();
        record.fontSize = GetFontSize();
        record.noteOffset = GetNoteOffset();
        record.lineWidth = layer_->style.lineWidth;
    }

private:
    engine::Ref<Layer> layer_ = engine::makeRef<Layer>(engine::Size{});
};

}  // namespace tavimor
