/*
 * Gives scripts access to the loaded windows: finding them by name, showing and hiding them, and
 * measuring how they lie on the screen. Showing and hiding go through the shared CUIWindowManager,
 * whose delay time is one setting for all windows. The measuring functions rest on the root
 * layer's scale and on the window rectangle of the device configuration.
 */
#include "core/device_config.h"
#include "engine/lua/object_class.h"
#include "engine/scene/director.h"
#include "ui/interface_manager.h"
#include "windows/window_manager.h"

// Finding, showing and hiding windows, and how they lie on the screen.
namespace tavimor {
namespace {

CUIWindowManager& Windows() { return *CUIWindowManager::SharedManager(); }

// Only one of a window's two layouts is loaded, and scripts name it by the plain one.
CUIInterface* GetUIInterface(std::string name) {
    // The plain name is tried first, so it wins if both are loaded. The screen's shape plays no
    // part in the choice.
    for (const std::string& key : {name, name + "_16_9"}) {
        if (CUIInterface* window = CUIInterfaceManager::sharedManager()->GetUIInterface(key)) return window;
    }
    // A missing window ends in a script error, so the pointer returned is never null.
    throw lua::ScriptError("Not Found UIInterface = " + name);
}

// Delayed only when both are given; the delay then stays in force for later shows and hides.
void UIHide(CUIInterface& window, std::optional<bool> delayed, std::optional<float> delay) {
    // Set before the hide, so that a delayed hide already uses the new time.
    if (delayed && delay) Windows().SetDelayTime(*delay);
    // Comparing with true matters: the bare optional would count as true even when it holds false.
    // So true with 0.5 hides after the delay, false with 0.5 stores the delay but hides at once,
    // and true without a delay hides at once.
    Windows().UIHide(window, delay && delayed == true);
}

float GetUIScaleFactor() { return Windows().GetUIRootLayer()->getScale(); }

bool NeedShowBlackCurtain() {
    // A margin smaller than this counts as none, so a tiny rounding remainder in the rectangle
    // does not ask for the black bars.
    constexpr double kNoMargin = 0.00001;
    const UIWindowRect fit = CGameDeviceConfig::GetUIWindowRect();
    return fit.x >= kNoMargin || fit.y >= kNoMargin;
}

// The centre, from the top left of the screen, and the size, in pixels.
std::pair<engine::Point, engine::Size> GetUINodeScreenRect(CUINode& widget) {
    const auto [width, height] = widget.GetAbsoluteRect().size;
    // The centre is given in the widget's own coordinates, half its width and height, and
    // converted to the engine's world space from there.
    const engine::Point centre = widget.convertToWorldSpace({width / 2, height / 2});
    // The size read above does not include the root layer's scale, so it is multiplied in here:
    // 100 by 40 at a scale of 1.5 becomes 150 by 60. The same factor serves both axes.
    const float scale = GetUIScaleFactor();
    // convertToView turns the engine's world point, with y upward, into screen coordinates with y
    // downward. The point and the size reach the script as four numbers.
    return {engine::Director::shared().convertToView(centre), {width * scale, height * scale}};
}

}  // namespace

void RegisterWindowFunctions(ScriptClass& global) {
    global.def<GetUIInterface>("GetUIInterface", "name -> window")
        .raiseWhenMissing()
        .describe(
            "The loaded window of that name from the windows table, or failing that of the name with \"_16_9\" "
            "after it, whatever the screen; raises \"Not Found UIInterface = name\" when neither is loaded.");
    global.def("GetUIRootLayer", "-> layer", [] { return Windows().GetUIRootLayer(); })
        .describe("The layer that holds every shown window, scaled and centred to fit the screen.");
    global.def("UIShow", "window", [](CUIInterface& window) { Windows().UIShow(window); })
        .describe(
            "Shows the window and runs the close function of every shown window of its group in the windows "
            "table; while one of its group waits for a delayed hide, the show waits for the delay as well.");
    global.def<UIHide>("UIHide", "window, isDelayed, delay")
        .describe(
            "Hides the window. Given both isDelayed and a delay in seconds, it first makes that the delay of "
            "every later delayed show and hide, and with isDelayed true hides the window after it; otherwise at "
            "once.");
    // Being shown is judged by having a parent, not by a visibility flag.
    global.def("IsUIShow", "window -> isShown", [](CUIInterface& window) { return window.getParent() != nullptr; })
        .describe("Whether the window is on the screen, that is, hangs under the root layer.");
    global.def("AllUIHide", [] { Windows().AllUIHide(false); })
        .describe("Runs the close function of every shown window's script; the windows themselves stay shown.");
    // Sets the same delay as UIHide does when it is given both arguments, so the later of the two
    // calls decides.
    global.def("SetUIActionDelayTime", "seconds", [](float seconds) { Windows().SetDelayTime(seconds); })
        .describe("Sets the delay in seconds of the delayed shows and hides asked for from now on.");
    global.def("FreeUnusedUIRes", [] { Windows().FreeUnusedUIRes(); })
        .describe(
            "Frees at once the pictures of the hidden windows and what no window uses; the game also does this "
            "by itself a minute or more after start, once no window has been shown for 3 seconds.");
    // Not to be confused with GetUIScaleFactor: this one relates points to pixels, that one is the
    // scale of the root layer.
    global.def("GetContentScaleFactor", "-> factor", [] { return engine::Director::shared().getContentScaleFactor(); })
        .describe("How many pixels the engine draws for a point, 1 on the desktop.");
    global.def<GetUIScaleFactor>("GetUIScaleFactor", "-> factor")
        .describe("The scale of the root layer, at which the design size fits the screen.");
    global.def<NeedShowBlackCurtain>("NeedShowBlackCurtain", "-> isNeeded")
        .describe(
            "True when the design size leaves a margin at the sides or at the top and bottom of the screen, "
            "which a screen may cover with black bars; false on a screen of the design's shape.");
    global.def<GetUINodeScreenRect>("GetUINodeScreenRect", "widget -> centreX, centreY, width, height")
        .describe(
            "Where the widget lies on the screen: its centre from the top left, y downward, and its size scaled "
            "by the root layer, for placing a native view over it.");
    // Registers the same test that picks the wide columns in the tutorial functions, so scripts
    // and C++ agree on the screen's shape.
    global.def<CGameDeviceConfig::IsRatio16X9>("IsRatio16X9", "-> is16x9")
        .describe("Whether the screen has the 16:9 shape, for which the windows table names its own layouts.");
}

}  // namespace tavimor
