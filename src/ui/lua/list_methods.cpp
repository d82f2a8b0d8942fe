/*
 * Registers the Lua class of the list widget in two steps that share one class name and holder.
 * OpenListClass opens the class through WidgetClass for the methods that need the list to have
 * taken up its layout. BindWithoutInit then opens it again without that step, for settings that a
 * screen may make early. The methods for scrolling and swipes reach through the list to its menu,
 * which holds the scroll position and the gesture flags.
 */
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/list.h"

namespace tavimor {
namespace {

// Both openings of the class use these names. They have to stay the same, so that the second adds
// its methods to the class that the first opened.
constexpr std::string_view kClass = "CUIList";
constexpr std::string_view kHolder = "CLuaUI_List";

// Builds the setter for one gesture flag from a pointer to that member, which the lambda keeps by
// value. A further bool in CUIMenu::Gestures needs only one more binding line.
auto GestureSetter(bool CUIMenu::Gestures::*flag) {
    // This stores the flag and does nothing else: it neither moves the items nor lays them out.
    return [flag](CUIList& list, bool on) { list.GetMenu().gestures.*flag = on; };
}

// Nil is no known name either.
float GetTurnPageThreShold(CUIList& list, lua::TextOrNil name) { return list.GetTurnPageThreshold(name.value_or("")); }

// A screen can set these up without making the list load anything.
void BindWithoutInit() {
    // ObjectClass gets no initialising function here, where OpenNodeClass passes InitOnFirstUse. A
    // method moved from here to OpenListClass would make its first call load the list, and one
    // moved here could meet a list that has not yet taken its layout's values.
    lua::ObjectClass<CUIList> list(kClass, kHolder, "CUINode");
    // If the layout says 0 and a script sets 1 before the list is first used, the list ends up
    // with 0. To make the value last, the script first calls a method of the other group, such as
    // GetListType, and then this one.
    list.method<&CUIList::SetListType>("SetListType", "listType")
        .describe(
            "Sets how the list lays its items out: 0 one under another, scrolling up and down; 1 side by side, "
            "scrolling sideways; 2 in a matrix, rows filled from left to right, one under another. It applies when the "
            "list next lays its items out, at SetSize; before the list is first used, its layout's value takes its "
            "place.");
    // One number serves both directions: 1 means left for list type 0 but bottom for list type 1,
    // so a change of the type also changes what an earlier dock value does.
    list.method<&CUIList::SetDockType>("SetDockType", "dockType")
        .describe(
            "Sets where the items line up across the list: one under another 0 in the centre, 1 at the left and 2 at "
            "the right; side by side 0 in the middle, 1 at the bottom and 2 at the top; a matrix does not use it. It "
            "applies when the list next lays its items out, at SetSize; before the list is first used, its layout's "
            "value takes its place.");
    // Scripts know the getter and the setter by the spelling ThreShold, while the list's own
    // methods are spelled Threshold; renaming the C++ side must leave the Lua names alone.
    list.method<GetTurnPageThreShold>("GetTurnPageThreShold", "kind -> threshold")
        .describe(
            "The threshold of a page turn of that kind: \"Distance\", how far a sideways swipe must carry the items "
            "(200 at first), or \"Speed\", how long one of its moves must be (35 at first). Any other kind, such as "
            "\"distance\", gives 0.");
    // With the first values, 200 and 35, a swipe of 120 points with one move of 40 turns the page
    // by its speed. One of exactly 200 points in moves of 10 does not, since Distance must be
    // exceeded while Speed need only be reached.
    list.method<&CUIList::SetTurnPageThreshold>("SetTurnPageThreShold", "kind, threshold")
        .describe(
            "Sets the threshold of that kind, \"Distance\" or \"Speed\": a sideways swipe turns the page when it "
            "carries the items further than Distance or one of its moves is at least Speed long, and its last move "
            "keeps its way; a swipe to the right then runs OnLeft, and one to the left OnRight. Any other kind does "
            "nothing. Swipes need SetGestureHorizontalEnable(true).");
    // The two enable flags are separate. With both false every drag counts as an up and down one
    // and is ignored, so the list follows no drag at all.
    list.method("SetGestureVerticalEnable", "enabled", GestureSetter(&CUIMenu::Gestures::verticalEnable))
        .describe(
            "With false the list ignores drags that are not sideways swipes, so that it no longer scrolls up and down; "
            "on at first.");
    // The angle decides: a drag of 100 across and 50 up lies about 27 degrees from sideways and is
    // a swipe, while 100 across and 60 up lies about 31 degrees off and is not.
    list.method("SetGestureHorizontalEnable", "enabled", GestureSetter(&CUIMenu::Gestures::horizontalEnable))
        .describe(
            "With true a drag within 30 degrees of sideways is a swipe that turns the page (SetTurnPageThreShold), "
            "running OnLeft when it goes to the right and OnRight when it goes to the left, or with "
            "SetIsAutoOnHorizonetal(true) one that scrolls a row of items; off at first, when every drag scrolls up "
            "and down.");
}

}  // namespace

void OpenListClass() {
    auto list = WidgetClass<CUIList>(kClass, kHolder);
    list.method<&CUIList::GetItemDist>("GetItemDist", "-> distance")
        .describe("The space in points between two items, as the layout's ItemDist or SetItemDist gave it.");
    // On a list that is already filled, a script sets the distance first and the size after it, as
    // the new distance shows only with the next layout.
    list.method<&CUIList::SetItemDist>("SetItemDist", "distance")
        .describe(
            "Sets the space in points between two items along the list, and between two rows of a matrix. It applies "
            "when the list next lays its items out, at SetSize; before the list is first used, its layout's value "
            "takes its place.");
    list.method<&CUIList::GetListType>("GetListType", "-> listType")
        .describe("How the list lays its items out: 0 one under another, 1 side by side, 2 in a matrix.");
    list.method<&CUIList::GetDockType>("GetDockType", "-> dockType")
        .describe(
            "Where the items line up across the list: one under another 0 in the centre, 1 at the left and 2 at the "
            "right; side by side 0 in the middle, 1 at the bottom and 2 at the top.");
    // Items of height 80 with an ItemDist of 10 follow each other every 90 points.
    list.method<&CUIList::AddListItemWithUIFile>("AddListItemWithUIFile", "layoutFile")
        .describe(
            "Adds an item at the end: a window made from that layout file of files/, or one of that file that an "
            "earlier use has left free. Such a window takes from its layout again what its widgets show, as pictures, "
            "a button's images and enabled state or a slider's progress, and a button loses its Activate script; but "
            "it keeps its texts, its widgets' sizes and places and whether each is shown, as scripts left them, so "
            "that a screen that refills a list sets those on every item. The item is not returned; GetListItem finds "
            "it. A file that is not found shows the box \"Get data from file(NAME) failed!\" and adds an empty item, "
            "as of a layout without widgets. A list drops its items whenever its window leaves the stage, so a screen "
            "fills it each time it is shown. One under another, an item takes its layout's height plus ItemDist, "
            "and side by side its width plus ItemDist.");
    // Because a window with a parent is refused, an item cannot be moved to a second list while
    // the first still holds it.
    list.method<&CUIList::AddListItem>("AddListItem", "item")
        .describe(
            "Adds that window as the last item; a window that already has a parent, such as the item of a list, is not "
            "added.");
    // With three items, index 1 puts the new one between the first and the second; -1, 3 and 7 all
    // put it at the end; -2 adds nothing.
    list.method<&CUIList::AddListItemWithUIFileAtIndex>("AddListItemWithUIFileAtIndex", "layoutFile, index")
        .describe(
            "Adds an item made from that layout file before the item at index, counted from 0; an index of -1, or of "
            "the number of items or more, adds it at the end, and one below -1 adds nothing; a file that is not found "
            "shows the box \"Get data from file(NAME) failed!\" and adds an empty item.");
    // Valid indexes for the methods around it run from 0 to this count less one.
    list.method<&CUIList::GetItemNum>("GetListItemTotalNum", "-> count").describe("The number of items in the list.");
    list.method<GetListItem<CUIList>>("GetListItem", "index -> item")
        .describe(
            "The item at index, counted from 0, as a window, whose widgets GetUINodeByName finds; nothing for an index "
            "without an item.");
    // The items behind the removed one move down by one index: after removing 1 of 0, 1 and 2, the
    // old 2 is the new 1. A script that removes several therefore works from the highest index
    // down.
    list.method<&CUIList::RemoveItem>("RemoveItem", "index")
        .describe(
            "Removes the item at index, counted from 0, and lays the others out again; an index without an item "
            "changes nothing.");
    list.method<&CUIList::RemoveAllItem>("RemoveAllItem")
        .describe(
            "Removes every item, as the list also does whenever its window leaves the stage. The scroll bar of the "
            "layout's SideBarFile shows only while the items reach past the list or stand scrolled, so an emptied "
            "list shows none; but a list that has never held an item shows it at the list's full height.");
    list.method("RecoverPos", [](CUIList& self) { self.GetMenu().RecoverPosY(); })
        .describe(
            "Brings the items back at once within their ends, and back to where a sideways swipe started, as after a "
            "drag that is let go.");
    // It is the menu inside the list that moves, so its position is the scroll offset, while the
    // list's own GetOriginPos stays as it is. Items scrolled up by 50 give 0, 50, and items
    // scrolled to the left by 50 give -50, 0.
    list.method("GetMenuPos", "-> x, y", [](CUIList& self) { return self.GetMenu().getPosition(); })
        .describe(
            "How far the items have scrolled, 0, 0 at first: y grows as items one under another scroll up, and x falls "
            "as items side by side scroll to the left.");
    list.method("SetMenuPos", "x, y",
                [](CUIList& self, float x, float y) {
                    // After a place beyond the ends, a script can call RecoverPos to bring the
                    // items back within them.
                    self.GetMenu().SetMenuPos({x, y});
                })
        .describe(
            "Scrolls the items at once to that place, as GetMenuPos gives it; nothing holds it within their ends.");
    list.method<&CUIList::SetViewCut>("SetViewCut", "cut")
        .describe(
            "With true the list draws its items only within its own size. Without it, as at first, an item that "
            "reaches into the list is drawn whole, also where it lies outside the list's size, over what is around "
            "it.");
    // On a screen 640 high, items that measure 500 in a list of 300 give false although they reach
    // past the list.
    list.method("HasListFilled", "-> isFilled", [](CUIList& self) { return self.GetMenu().HasListFilled(); })
        .describe(
            "Whether the items with their gaps, measured along the list, are longer than the screen is high: the "
            "screen, not the list, and its height also for items side by side.");
    list.method("SetMoveOutBoundEnable", "enabled", GestureSetter(&CUIMenu::Gestures::moveOutBoundEnable))
        .describe(
            "With false a drag up or down stops at the ends of the items, where it would otherwise pull them beyond "
            "and let them spring back; on at first.");
    // Items of different sizes throw the place off: with a first item 80 high and a second of 160,
    // index 2 stops 80 points short of its item. A script can test the index against
    // GetListItemTotalNum beforehand to avoid the box.
    list.method("SetListPosByIndex", "index", [](CUIList& self, int index) { self.GetMenu().SetListPosByIndex(index); })
        .describe(
            "Scrolls items one under another, or side by side, at once so that the item at index, counted from 0, "
            "comes first, taking every item to be as large as the first; a matrix does not move. An index without an "
            "item shows an \"Assert error\" box.");
    // The Lua name shares the flag's spelling, Horizonetal, and scripts have to write it that way.
    list.method("SetIsAutoOnHorizonetal", "isAuto", GestureSetter(&CUIMenu::Gestures::isAutoOnHorizonetal))
        .describe(
            "With true a sideways drag scrolls the items, as a row of items needs, and they spring back within their "
            "ends; with false, as at first, it is a swipe that snaps back or turns the page. Needs "
            "SetGestureHorizontalEnable(true).");
    // This comes last, when WidgetClass above has already opened the class that these methods
    // join.
    BindWithoutInit();
}

}  // namespace tavimor
