#pragma once

#include "ui/rich_text/float_layer.h"
#include "ui/widgets/pad.h"

namespace tavimor {

// A one-line marquee for announcements. "OnLeft" fires when a note has scrolled out and the pad can take the next;
// the other event is "OnRight". A note that is interrupted by freeing the resources is not shown again.
class CUIFloatPad : public Pad<CCFloatLayer> {
public:
    UINodeType GetType() const override { return UINodeType::FloatPad; }

    bool IsAbleToAddNewNote() const { return GetLayer().isAbleToAddNewNote(); }
    float GetFloatSpeed() const { return GetLayer().floatSpeed; }
    void SetFloatSpeed(float speed) { GetLayer().floatSpeed = speed; }
    float GetNoteInterval() const { return GetLayer().noteInterval; }
    void SetNoteInterval(float seconds) { GetLayer().noteInterval = seconds; }

    void InitNode(bool loadNow) override;
    void SetScriptFunction(std::string_view event, std::string_view text) override;
    void CopyNodeData(CUIBaseData& record) const override;
};

}  // namespace tavimor
