#include "ui/interface_manager.h"
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"

namespace tavimor {
namespace {

using engine::Point;
using lua::Byte;

Point GetCenterPos(CUINode& widget) {
    const auto& [origin, size] = widget.GetAbsoluteRect();
    return origin + Point{size.width / 2, size.height / 2};
}

// Nil clears the callback.
void SetEvent(CUINode& widget, std::string_view event, lua::TextOrNil text) {
    widget.SetScriptFunction(event, text.value_or(""));
}

// The widget's lower left corner as an ancestor sees it; in the world for any other node, or nil.
Point GetParentRelativePos(CUINode& widget, engine::Node* ancestor) {
    return widget.convertToParentSpace({}, ancestor);
}

// A tag or -1, and so always true to Lua.
int RectContainsPoint(CUINode& widget, float x, float y, std::optional<double> respondingOnly) {
    return widget.RectContainsPoint({x, y}, respondingOnly != 0.0);
}

}  // namespace

void InitOnFirstUse(engine::Object& object) {
    auto& widget = static_cast<CUINode&>(object);
    if (!widget.IsInitFinish()) widget.InitNode(CUIInterfaceManager::sharedManager()->IsUIInterfaceInited());
}

void OpenNodeClass() {
    lua::ObjectClass<CUINode> node("CUINode", "CLuaUI_Node", "Node", InitOnFirstUse);
    node.method<&CUINode::GetName>("GetName", "-> name");
    node.method<&CUINode::IsEnable>("IsEnable", "-> isEnabled");
    node.method<&CUINode::SetEnable>("SetEnable", "enabled");
    node.method("GetOriginPos", "-> x, y", [](CUINode& self) { return self.GetAbsoluteRect().origin; });
    node.method("SetOriginPos", "x, y", [](CUINode& self, float x, float y) { self.SetAbsolutePos({x, y}); });
    node.method<GetCenterPos>("GetCenterPos", "-> x, y");
    node.method("GetSize", "-> width, height", [](CUINode& self) { return self.GetAbsoluteRect().size; });
    node.method("SetSize", "width, height", [](CUINode& self, float width, float height) {
        self.SetAbsoluteSize({width, height});
    });
    node.method<SetEvent>("SetEvent", "event, script");
    node.method<GetParentRelativePos>("GetParentRelativePos", "referenceNode -> x, y");
    node.method("SetOpacity", "opacity", [](CUINode& self, Byte opacity) { self.setOpacity(opacity); });
    node.method("SetColor", "red, green, blue", [](CUINode& self, Byte r, Byte g, Byte b) {
        self.setColor({r, g, b});
    });
    node.method<&CUINode::SetPriority>("SetPriority", "priority");
    node.method<RectContainsPoint>("RectContainsPoint", "x, y, respondingOnly -> tag");
    node.method<&CUINode::setZOrder>("setZOrder", "zOrder");
}

}  // namespace tavimor
