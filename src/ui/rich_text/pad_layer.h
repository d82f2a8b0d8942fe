#pragma once

#include <string>
#include <string_view>

#include "engine/scene/layer.h"

namespace tavimor {

// How a pad's next notes are set.
struct NoteStyle {
    std::string fontName = "Arial";
    float fontSize = 30;
    engine::Color3 textColor = engine::kWhite;
    // Kept for export; nothing draws shadows or lines.
    engine::Color3 shadowColor = engine::kBlack;
    engine::Color3 lineColor = engine::kBlack;
    float lineWidth = 0;
};

// What the note layer and the float layer share: they show rich-text notes inside their own rectangle.
class PadLayer : public engine::Layer {
public:
    virtual void setSelfSize(engine::Size size) { setContentSize(size); }
    // The text is UTF-8 with the markup of CCMultiStringParser.
    virtual void addNewNote(std::string_view text) = 0;
    virtual void clearAllNotes() = 0;
    virtual int getNoteCount() const = 0;

    float getNoteOffset() const { return noteOffset_; }
    virtual void setNoteOffset(float offset) { noteOffset_ = offset; }

    bool getViewCut() const { return viewCut_; }
    void setViewCut(bool cut) { viewCut_ = cut; }
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

    NoteStyle style;

private:
    float noteOffset_ = 0;
    bool viewCut_ = false;
};

}  // namespace tavimor
