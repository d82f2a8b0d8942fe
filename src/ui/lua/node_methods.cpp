/*
 * Registers the Lua class CUINode, whose methods work on a widget of whatever kind, and defines
 * InitOnFirstUse, which has a widget initialise itself when a script first uses it. Widget classes
 * such as CUIList name CUINode as their base. The small functions and lambdas turn the loose
 * numbers of a Lua call into points, sizes and colours. Place and size are read from the widget's
 * absolute rectangle, not from where a drag or an action has moved it.
 */
#include "ui/interface_manager.h"
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"

namespace tavimor {
namespace {

using engine::Point;
using lua::Byte;

// The anchor is not taken into account. An origin of 100, 50 with a size of 40 by 20 gives 120,
// 60, but a widget anchored at its centre has its middle at the origin itself, 100, 50.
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
    // The empty point is 0, 0 in the widget's own space, so the anchor plays no part here, unlike
    // in GetOriginPos.
    return widget.convertToParentSpace({}, ancestor);
}

// A tag or -1, and so always true to Lua.
int RectContainsPoint(CUINode& widget, float x, float y, std::optional<double> respondingOnly) {
    // An optional that holds nothing compares unequal to 0.0, so a missing argument counts as
    // true, just as 1 does, and 0 turns the filter off. Comparing with value_or(0) instead would
    // reverse the default.
    return widget.RectContainsPoint({x, y}, respondingOnly != 0.0);
}

}  // namespace

// The cast is not checked at run time, so this function may be given only to classes whose objects
// are CUINodes.
void InitOnFirstUse(engine::Object& object) {
    auto& widget = static_cast<CUINode&>(object);
    // The test makes later uses cheap and keeps a finished widget from being initialised again. As
    // it is made on every call, a widget that InitNode leaves unfinished gets another try at the
    // next one. InitNode is also told whether the interface manager has been initialised, since a
    // script can use a widget before that.
    if (!widget.IsInitFinish()) widget.InitNode(CUIInterfaceManager::sharedManager()->IsUIInterfaceInited());
}

void OpenNodeClass() {
    // Passing InitOnFirstUse ties the initialisation to the class, so the bindings below do not
    // each have to ask for it.
    lua::ObjectClass<CUINode> node("CUINode", "CLuaUI_Node", "Node", InitOnFirstUse);
    node.method<&CUINode::GetName>("GetName", "-> name")
        .describe("The widget's name in its window, as its layout gives it.");
    node.method<&CUINode::IsEnable>("IsEnable", "-> isEnabled")
        .describe("Whether the widget is enabled; a disabled one takes no touches.");
    node.method<&CUINode::SetEnable>("SetEnable", "enabled")
        .describe(
            "Enables the widget, or with false disables it, so that it takes no touches; a disabled button shows its "
            "DisableImage, or its NormalImage where it has none.");
    node.method("GetOriginPos", "-> x, y", [](CUINode& self) { return self.GetAbsoluteRect().origin; })
        .describe(
            "The widget's place in its parent, in points from the parent's lower left corner, as its layout's "
            "AbsolutePos or SetOriginPos gave it: the place of the point that its AnchorType names. A drag or an "
            "action that moves the widget leaves it as it was.");
    node.method("SetOriginPos", "x, y",
                [](CUINode& self, float x, float y) {
                    self.SetAbsolutePos({x, y});
                })
        .describe(
            "Moves the widget to that place in its parent, in points from the parent's lower left corner, as "
            "AbsolutePos places it in a layout.");
    node.method<GetCenterPos>("GetCenterPos", "-> x, y")
        .describe("GetOriginPos plus half of GetSize: the middle of the widget when its AnchorType is LeftBottom.");
    node.method("GetSize", "-> width, height", [](CUINode& self) { return self.GetAbsoluteRect().size; })
        .describe("The widget's width and height in points, as its layout's AbsoluteSize or SetSize gave them.");
    // Width and height are set together, so a script that changes one reads the other from GetSize
    // first. For a list this is also the call that makes an earlier SetListType, SetDockType or
    // SetItemDist show.
    node.method("SetSize", "width, height",
                [](CUINode& self, float width, float height) {
                    self.SetAbsoluteSize({width, height});
                })
        .describe(
            "Gives the widget that width and height in points; it fits what it shows to them, as a picture stretched "
            "over it or a list's items laid out again.");
    // An event that the widget does not know is ignored without an error, so a name in the wrong
    // case, such as "activate" for a button, leaves a script that never runs.
    node.method<SetEvent>("SetEvent", "event, script")
        .describe(
            "Sets the Lua text that the widget runs when the event comes, in place of an earlier one; nil removes it. "
            "Each kind has its own events, named with their case: a button \"Activate\", \"Select\" and \"Unselect\", "
            "a list \"OnLeft\" (after a swipe to the right), \"OnRight\" (after one to the left) and "
            "\"OnMoveEnd\", a carousel \"onBoundLeft\", \"onBoundRight\" and "
            "\"onMove\", an action button \"DragBegin\", \"DragMove\", \"DragEnd\" and \"Activate\", a float pad "
            "\"OnLeft\" and \"OnRight\", a slider \"OnProgress\". Any other event is ignored.");
    node.method<GetParentRelativePos>("GetParentRelativePos", "referenceNode -> x, y")
        .describe(
            "Where the widget's lower left corner lies in referenceNode, a node that holds it at any depth; for a node "
            "that does not hold it, or nil, the point in the world.");
    node.method("SetOpacity", "opacity", [](CUINode& self, Byte opacity) { self.setOpacity(opacity); })
        .describe(
            "Sets the opacity of the widget, of every widget in it at any depth and of a list's items, from 0 (unseen) "
            "to 255 (opaque). A slider, a skeleton, an effect, a note pad and a float pad keep their pixels as they "
            "are.");
    // Which SetColor a script reaches depends on the object's class: a texture or a text has its
    // own, which tints it, and this one serves the kinds that have none.
    node.method("SetColor", "red, green, blue",
                [](CUINode& self, Byte r, Byte g, Byte b) {
                    self.setColor({r, g, b});
                })
        .describe(
            "Passes that colour, each part from 0 to 255, to every widget in it at any depth, of which only a texture "
            "tints its picture with it; the widget itself keeps its pixels, as a button, an action button, a slider, a "
            "text and every other kind do. A texture and a text have a SetColor of their own that tints them.");
    // The minus sign puts the higher window first: a zOrder of 5 gives -5, which is served before
    // the -3 of a zOrder of 3. A script that sets -10 puts its widget ahead of both.
    node.method<&CUINode::SetPriority>("SetPriority", "priority")
        .describe(
            "Sets the widget's touch priority, which its window otherwise gives it as minus the zOrder of its row of "
            "tables/ui.tsv: where touch takers overlap, the lower number is served first. A button takes it at once, a "
            "slider or an action button when it next starts taking touches; a text, a list, a note pad and a "
            "carousel keep their own.");
    node.method<RectContainsPoint>("RectContainsPoint", "x, y, respondingOnly -> tag")
        .describe(
            "Tests a point of the world against the widget and the widgets in it: the tag of the deepest, last drawn "
            "widget that holds it, or -1 where none does. As -1 is true to Lua, compare the result with -1. With "
            "respondingOnly 1, the default, only visible and enabled widgets that take touches count; with 0, every "
            "widget.");
    // This concerns drawing alone; which of two overlapping widgets gets a touch goes by
    // SetPriority, so a widget brought to the front may need both.
    node.method<&CUINode::setZOrder>("setZOrder", "zOrder")
        .describe(
            "Sets the widget's drawing order among the nodes beside it: a higher number is drawn later, over the "
            "others.");
}

}  // namespace tavimor
