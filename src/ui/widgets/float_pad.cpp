/*
 * Connects the marquee layer with the layout record and with scripts: InitNode carries the
 * record's values into the layer, and CopyNodeData reads them back for saving.
 */
#include "ui/widgets/float_pad.h"

namespace tavimor {

void CUIFloatPad::InitNode(bool loadNow) {
    if (const auto* record = GetData<CUIData_FloatPad>()) {
        ApplySharedProperties(*record);
        SetFloatSpeed(record->floatSpeed);
    }
    CUINode::InitNode(loadNow);
}

void CUIFloatPad::SetScriptFunction(std::string_view event, std::string_view text) {
    if (event == "OnLeft") GetLayer().scriptFunctionOnLeft = text;
    if (event == "OnRight") GetLayer().scriptFunctionOnRight = text;
}

void CUIFloatPad::CopyNodeData(CUIBaseData& record) const {
    CUINode::CopyNodeData(record);
    // A record of another kind receives only the base properties.
    if (auto* own = dynamic_cast<CUIData_FloatPad*>(&record)) {
        CopySharedProperties(*own);
        own->floatSpeed = GetFloatSpeed();
    }
}

}  // namespace tavimor
