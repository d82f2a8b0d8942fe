/*
 * Starts engine actions on widgets and list items and hands scripts the seconds they run, without
 * waiting for the end. A single widget gets an offset for its side from WayOut and moves along it
 * while its opacity changes; the Pop side scales it instead. The list functions share
 * AnimateItemsInView, which settles the list and calls a lambda with each visible item and its
 * rank, so later items take longer.
 */
#include "engine/actions/composites.h"
#include "engine/actions/tweens.h"
#include "engine/lua/object_class.h"
#include "engine/scene/director.h"
#include "ui/widgets/list.h"

// Sliding and fading widgets and list items in and out. Each function returns how long it will take.
namespace tavimor {
namespace {

using engine::ActionList;
using engine::Ease;
using engine::makeRef;
using engine::Point;

// Scripts pass these as numbers, 0 to 4 in this order, so a new side belongs at the end. The fixed
// underlying type can also hold a number outside the list; WayOut answers that with no offset.
enum class Side : int32_t { Right, Left, Top, Bottom, Pop };

constexpr float kDefaultSeconds = 0.2f;
constexpr float kDefaultBounce = 10;

engine::Size ScreenSize() { return engine::Director::shared().getWinSize(); }

engine::Ref<Ease> Slide(Ease::Curve curve, float seconds, Point offset) {
    return makeRef<Ease>(curve, makeRef<engine::MoveBy>(seconds, offset));
}

// From the widget's place to where it waits outside the screen.
std::optional<Point> WayOut(const CUINode& widget, Side side) {
    switch (side) {
        // Right and top use the screen's size, left and bottom the widget's own: with a 960 wide
        // screen and a 300 wide widget, right gives 960 and left -300.
        case Side::Right: return Point{ScreenSize().width, 0};
        case Side::Left: return Point{-widget.getContentSize().width, 0};
        case Side::Top: return Point{0, ScreenSize().height};
        case Side::Bottom: return Point{0, -widget.getContentSize().height};
        default: return std::nullopt;
    }
}

// The scale is set at once, so the action begins at `from` whatever the scale was; opacity and
// position stay untouched.
float Pop(CUINode& widget, float seconds, float from, float to) {
    widget.setScale(from);
    widget.runAction(makeRef<engine::ScaleTo>(seconds, to));
    return seconds;
}

std::optional<float> UINodeFadeIn(CUINode& widget, Side side, std::optional<float> duration) {
    const float seconds = duration.value_or(kDefaultSeconds);
    if (side == Side::Pop) return Pop(widget, seconds, 0, 1);
    const std::optional<Point> way = WayOut(widget, side);
    // Leaving before the first setter keeps the widget as it was when the direction is unknown.
    if (!way) return std::nullopt;
    widget.setOpacity(0);
    // The widget jumps out and then slides back by the negative offset: from x 200 on a 960 wide
    // screen, Right starts it at 1160 and ends at 200 again.
    widget.setPosition(widget.GetAbsoluteRect().origin + *way);
    widget.runAction(makeRef<engine::Together>(
        ActionList{Slide(Ease::sineOut, seconds, *way * -1), makeRef<engine::FadeIn>(seconds)}));
    return seconds;
}

std::optional<float> UINodeFadeOut(CUINode& widget, Side side, std::optional<float> duration) {
    const float seconds = duration.value_or(kDefaultSeconds);
    if (side == Side::Pop) return Pop(widget, seconds, 1, 0);
    const std::optional<Point> way = WayOut(widget, side);
    if (!way) return std::nullopt;
    // The widget's own coordinate counts into the distance, and screens are timed to that.
    const Point place = widget.GetAbsoluteRect().origin;
    // Only the axis of the slide gets the coordinate: with Right, a 960 wide screen and x 100, the
    // offset is 1060 and the widget ends at x 1160.
    const Point offset = *way + (side == Side::Right || side == Side::Left ? Point{place.x, 0} : Point{0, place.y});
    widget.setOpacity(engine::kOpaque);
    widget.setPosition(place);
    widget.runAction(makeRef<engine::Together>(
        ActionList{Slide(Ease::exponentialIn, seconds, offset), makeRef<engine::FadeOut>(seconds)}));
    return seconds;
}

// Brings the list to rest, and animates the items in view in order. Returns what the last animation returned.
float AnimateItemsInView(CUIList& list, const std::function<float(CUIInterface& item, float rank)>& animate) {
    CUIMenu& menu = list.GetMenu();
    // The order matters: a list still coasting would move items under their actions, and the
    // region is asked for only once the positions are settled.
    menu.StopInertiaMove();
    menu.UpdateAllItemPos();
    const auto [first, count] = menu.GetItemIndexInRegion();
    float seconds = 0;
    for (int rank = 0; rank < count; ++rank) {
        // An empty slot still uses up its rank, and `seconds` keeps the value of the last item
        // found.
        if (CUIInterface* item = list.GetItem(first + rank)) seconds = animate(*item, static_cast<float>(rank));
    }
    return seconds;
}

float StaggeredSeconds(float rank) { return 0.1f + 0.01f * rank; }

// Shifts by one screen width, so the slide that follows must total minus one width to land the
// item on its place.
void PutRightOfScreen(CUIInterface& item) { item.setPosition(item.getPosition() + Point{ScreenSize().width, 0}); }

float UIListFadeIn(CUIList& list) {
    return AnimateItemsInView(list, [](CUIInterface& item, float rank) {
        PutRightOfScreen(item);
        item.runAction(Slide(Ease::sineOut, StaggeredSeconds(rank), {-ScreenSize().width, 0}));
        return StaggeredSeconds(rank);
    });
}

// Each item overshoots its place by `bounce`, and comes back.
float UIListFadeInEx(CUIList& list, std::optional<float> secondsPerRank, std::optional<float> bounce) {
    const float step = secondsPerRank.value_or(kDefaultSeconds);
    const float overshoot = bounce.value_or(kDefaultBounce);
    return AnimateItemsInView(list, [=](CUIInterface& item, float rank) {
        // Adding 1 keeps the first item from getting a zero duration: at step 0.2, rank 0 takes
        // 0.2 s and rank 3 takes 0.8 s.
        const float seconds = step * (rank + 1);
        PutRightOfScreen(item);
        // The two legs add up to one screen width: at 960 with a bounce of 10, the item goes 970
        // left and then 10 back.
        item.runAction(
            makeRef<engine::Sequence>(ActionList{Slide(Ease::sineOut, seconds, {-ScreenSize().width - overshoot, 0}),
                                                 Slide(Ease::sineOut, step / 6, {overshoot, 0})}));
        // Counts the slide in alone; the leg back adds step / 6, about 0.033 s at step 0.2.
        return seconds;
    });
}

float UIListFadeOut(CUIList& list) {
    return AnimateItemsInView(list, [](CUIInterface& item, float rank) {
        item.runAction(Slide(Ease::sineIn, StaggeredSeconds(rank), {2 * ScreenSize().width, 0}));
        return StaggeredSeconds(rank);
    });
}

}  // namespace

void RegisterTransitionFunctions(ScriptClass& global) {
    global.def<UINodeFadeIn>("UINodeFadeIn", "widget, direction, duration -> seconds")
        .describe(
            "Slides the widget in to its place while it fades in, from the right (direction 0), the left "
            "(1), the top (2) or the bottom (3), or with 4 grows it from nothing, over duration seconds (0.2 "
            "when left out); gives the duration, and nothing for any other direction.");
    global.def<UINodeFadeOut>("UINodeFadeOut", "widget, direction, duration -> seconds")
        .describe(
            "Slides the widget out to the right (0), left (1), top (2) or bottom (3) while it fades out, or "
            "with 4 shrinks it to nothing, over duration seconds (0.2 when left out). The distance counts the "
            "widget's own place in as well, so only one at the screen's edge leaves exactly.");
    global.def<UIListFadeIn>("UIListFadeIn", "list -> seconds")
        .describe(
            "Stops the list's scrolling and slides its items in view in from the right, the nth after 0.1 "
            "+ 0.01 n seconds; gives the last one's time, 0 for none.");
    global.def<UIListFadeInEx>("UIListFadeInEx", "list, step, bounce -> seconds")
        .describe(
            "As UIListFadeIn, but the nth item in view takes step × (n + 1) seconds (step 0.2 when left out) "
            "and overshoots its place by bounce points (10) and comes back in step / 6.");
    global.def<UIListFadeOut>("UIListFadeOut", "list -> seconds")
        .describe(
            "Stops the list's scrolling and slides its items in view out to the right, two screens' width, "
            "the nth over 0.1 + 0.01 n seconds; gives the last one's time, 0 for none.");
}

}  // namespace tavimor
