/*
 * Keeps the source texts of the notes beside the layer that lays them out, so the layer can be
 * emptied and filled again. Adding and clearing notes change both, FreeRes empties only the layer,
 * and ReCreateRes refills it in the original order.
 */
#include "ui/widgets/note_pad.h"

namespace tavimor {

void CUINotePad::AddNewNote(std::string_view text) {
    notes_.emplace_back(text);
    Pad::AddNewNote(text);
}

void CUINotePad::ClearAllNotes() {
    notes_.clear();
    Pad::ClearAllNotes();
}

void CUINotePad::CreateNode() {
    Pad::CreateNode();
    SetTouchLayer(&GetLayer());
    SetUINode(sideBar_);
}

void CUINotePad::InitNode(bool loadNow) {
    if (const auto* record = GetData<CUIData_NotePad>()) {
        SetSideBarFile(record->sideBar.barFile, loadNow);
        SetSideBarBaseFile(record->sideBar.baseFile, loadNow);
        // Covers font, font size, note offset and line width; the settings below are this widget's
        // own.
        ApplySharedProperties(*record);
        CCNoteLayer& layer = GetLayer();
        layer.setPushAlignment(record->pushAlignment);
        layer.setTextAlignment(record->textAlignment);
        layer.style.textColor = record->textColor;
        layer.style.shadowColor = record->shadowColor;
        layer.style.lineColor = record->lineColor;
    }
    CUINode::InitNode(loadNow);
}

void CUINotePad::UpdateUISize() {
    sideBar_->setAllSize(getContentSize());
    Pad::UpdateUISize();
}

void CUINotePad::FreeRes() {
    // Clears the layer directly. The virtual ClearAllNotes would drop notes_ too, and ReCreateRes
    // would have nothing to restore.
    Pad::FreeRes();
    sideBar_->FreeRes();
}

void CUINotePad::ReCreateRes() {
    sideBar_->ReCreateRes();
    // Notes added while the resources were freed are laid out already, since scripts measure them.
    GetLayer().clearAllNotes();
    // Goes to the layer, since AddNewNote would append to notes_ while this loop walks it.
    for (const std::string& note : notes_) GetLayer().addNewNote(note);
}

void CUINotePad::CopyNodeData(CUIBaseData& record) const {
    CUINode::CopyNodeData(record);
    if (auto* own = dynamic_cast<CUIData_NotePad*>(&record)) {
        CopySharedProperties(*own);
        const CCNoteLayer& layer = GetLayer();
        own->pushAlignment = layer.getPushAlignment();
        own->textAlignment = layer.getTextAlignment();
        own->textColor = layer.style.textColor;
        own->shadowColor = layer.style.shadowColor;
        own->lineColor = layer.style.lineColor;
        own->sideBar = sideBar_->GetData();
        // A constant, as InitNode does not read a dock type.
        own->itemDockType = MenuItemDockType::Left;
    }
}

}  // namespace tavimor
