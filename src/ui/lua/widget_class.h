#pragma once

#include "engine/lua/object_class.h"
#include "ui/window.h"

// What the files of widget methods share.
namespace tavimor {

void InitOnFirstUse(engine::Object& widget);

// The script class of a kind of widget. Its methods initialise the widget first, so that a script can work on a
// window that has never been shown. The holder is the name that argument errors give.
template <std::derived_from<CUINode> Widget>
lua::ObjectClass<Widget> WidgetClass(std::string_view name, std::string_view holder) {
    return {name, holder, "CUINode", InitOnFirstUse};
}

// widget:SetSomeImage(name) loads at once, and takes nil for no image.
template <class Widget>
auto ImageSetter(void (Widget::*set)(std::string_view name, bool loadNow)) {
    return [set](Widget& widget, lua::TextOrNil name) { (widget.*set)(name.value_or(""), true); };
}

// container:GetListItem(index) has no result for an index without an item.
template <class Container>
std::optional<CUIInterface*> GetListItem(Container& container, int index) {
    CUIInterface* item = container.GetItem(index);
    return item ? std::optional(item) : std::nullopt;
}

}  // namespace tavimor
