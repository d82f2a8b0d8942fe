#pragma once

#include "ui/rich_text/note_layer.h"
#include "ui/widgets/pad.h"
#include "ui/widgets/side_bar.h"

namespace tavimor {

// A scrolling area of rich-text notes with a side bar. It keeps the notes' texts, so that they come back after its
// resources were freed. GetNoteNum counts lines.
class CUINotePad : public Pad<CCNoteLayer> {
public:
    UINodeType GetType() const override { return UINodeType::NotePad; }

    void AddNewNote(std::string_view text) override;
    void ClearAllNotes() override;
    // Null for an index outside the notes.
    const std::string* GetNote(int index) const { return ElementAt(notes_, index); }
    void SetCanTouched(bool canTouch) { GetLayer().setCanTouched(canTouch); }
    float getLineHeight() const { return GetLayer().getLineHeight(); }

    void SetSideBarFile(std::string_view file, bool loadNow) { sideBar_->setBarTexture(file, loadNow); }
    void SetSideBarBaseFile(std::string_view file, bool loadNow) { sideBar_->setBaseTexture(file, loadNow); }

    void CreateNode() override;
    void InitNode(bool loadNow) override;
    void UpdateUISize() override;
    void FreeRes() override;
    void ReCreateRes() override;
    void UpdateSideBar(float position, float length) override { sideBar_->updateBar(position, length); }
    void CopyNodeData(CUIBaseData& record) const override;

private:
    // Its width is never taken from the layout.
    engine::Ref<CCSideBar> sideBar_ = engine::makeRef<CCSideBar>(CCSideBar::Placement::Outside);
    std::vector<std::string> notes_;
};

}  // namespace tavimor
