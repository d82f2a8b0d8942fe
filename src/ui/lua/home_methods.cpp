/*
 * Registers the Lua class of the carousel, which scripts fill from layout files, read by index and
 * clear.
 */
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/home.h"

namespace tavimor {

void OpenHomeClass() {
    auto home = WidgetClass<CUIHome>("CUIHome", "CLuaUI_Home");
    home.method<&CUIHome::RemoveAllItem>("RemoveAllItem").describe("Removes every item of the carousel.");
    // The widget's name is matched as it is spelled, so a layout has to keep Textrue_house for its
    // item to shrink and pale. With three items present the new one gets index 3, which is how a
    // script finds it.
    home.method<&CUIHome::AddListItemWithUIFile>("AddListItemWithUIFile", "layoutFile")
        .describe(
            "Adds an item made from that layout file of files/ after the others, side by side; its widget named "
            "Textrue_house, where it has one, shrinks and pales with its distance from the middle. An item of that "
            "file that an earlier use has left free comes back as in the AddListItemWithUIFile of `CUIList`. The item "
            "is not returned; GetListItem finds it, and a file that is not found shows the box \"Get data from "
            "file(NAME) failed!\" and adds an empty item.");
    // The template also serves CUIList, so a change to it reaches both classes.
    home.method<GetListItem<CUIHome>>("GetListItem", "index -> item")
        .describe("The item at index, counted from 0, as a window; nothing for an index without an item.");
    home.method<&CUIHome::SetMenuSize>("SetMenuSize", "width, height")
        .describe(
            "Sets the size of the carousel in whole points, fractions cut off; a touch outside it selects no item, but "
            "still turns the page.");
}

}  // namespace tavimor
