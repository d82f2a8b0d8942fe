/*
 * Lets a finger drag an image widget and puts it back afterwards. A touch that begins on the
 * widget raises it to the top of its window, each move shifts only the node, and the end returns
 * it to the origin of its absolute rectangle. Scripts run at the beginning, at moves and at the
 * end. Losing the touch registration in the middle of a drag ends it like a cancelled touch,
 * through PutBack.
 */
#include "ui/widgets/action_button.h"

#include <cmath>

#include "engine/scene/script_runner.h"
#include "ui/window.h"

namespace tavimor {
namespace {

// A shorter drag is a tap.
constexpr int32_t kShortestDrag = 20;

}  // namespace

void CUIActionBtn::SetTexture(std::string_view name, bool loadNow) {
    if (image_.Set(name, loadNow)) UpdateUISize();
}

void CUIActionBtn::InitNode(bool loadNow) {
    if (const auto* record = GetData<CUIData_ActionBtn>()) {
        image_.Forget();
        SetTexture(record->image, loadNow);
    }
    CUINode::InitNode(loadNow);
}

void CUIActionBtn::CopyNodeData(CUIBaseData& record) const {
    CUINode::CopyNodeData(record);
    if (auto* own = dynamic_cast<CUIData_ActionBtn*>(&record)) own->image = GetTextureName();
}

void CUIActionBtn::setOpacity(uint8_t opacity) {
    image_.GetSprite().setOpacity(opacity);
    CUINode::setOpacity(opacity);
}

bool CUIActionBtn::UnregisterTouch() {
    // The end of the drag will not arrive any more.
    if (dragging_) PutBack();
    return TouchWidget::UnregisterTouch();
}

void CUIActionBtn::SetScriptFunction(std::string_view event, std::string_view text) {
    if (event == "DragBegin") onDragBegin_ = text;
    if (event == "DragMove") onDragMove_ = text;
    if (event == "DragEnd") onDragEnd_ = text;
    if (event == "Activate") onActivate_ = text;
}

bool CUIActionBtn::onTouchBegan(const engine::Touch& touch) {
    if (!IsEnable() || !dragEnabled_ || !CheckContainsTouchPoint(touch)) return false;
    Raise(true);
    dragPos_ = touch.location;
    dragDistance_ = 0;
    engine::runScript(onDragBegin_);
    return true;
}

void CUIActionBtn::onTouchMoved(const engine::Touch& touch) {
    const engine::Point move = touch.delta();
    // Adds up the path and not the displacement: 12 points right and 12 back make 24, which is no
    // tap although the finger is back where it began.
    dragDistance_ = SaturateTo(static_cast<float>(dragDistance_) + std::abs(move.x) + std::abs(move.y));
    // The finger moves in world units, the node in those of its parent: at a world scale of 2, a
    // move of 10 shifts the node by 5. A scale of zero would divide by zero, so the node then
    // stays put.
    if (const float scale = ConvertToWorldScale(); scale != 0) {
        setPosition(getPosition() + engine::Point{move.x / scale, move.y / scale});
    }
    engine::runScript(onDragMove_);
    dragPos_ = touch.location;
}

void CUIActionBtn::onTouchEnded(const engine::Touch& touch) {
    // The button stays on top while its scripts run, and an end script may close the window.
    const engine::Ref<CUIInterface> window = GetUIInterface();
    setPosition(GetAbsoluteRect().origin);
    if (dragDistance_ < kShortestDrag) engine::runScript(onActivate_);
    engine::runScript(onDragEnd_);
    dragPos_ = touch.location;
    dragging_ = false;
    if (window) window->SetTopUINode(engine::kNoTag);
}

// Runs no script, so a "DragBegin" is not always followed by a "DragEnd".
void CUIActionBtn::onTouchCancelled(const engine::Touch& touch) {
    PutBack();
    dragPos_ = touch.location;
}

void CUIActionBtn::Raise(bool raised) {
    dragging_ = raised;
    if (CUIInterface* window = GetUIInterface()) window->SetTopUINode(raised ? getTag() : engine::kNoTag);
}

void CUIActionBtn::PutBack() {
    setPosition(GetAbsoluteRect().origin);
    Raise(false);
}

}  // namespace tavimor
