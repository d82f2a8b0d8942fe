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
    for (const std::string& key : {name, name + "_16_9"}) {
        if (CUIInterface* window = CUIInterfaceManager::sharedManager()->GetUIInterface(key)) return window;
    }
    throw lua::ScriptError("Not Found UIInterface = " + name);
}

// Delayed only when both are given; the delay then stays in force for later shows and hides.
void UIHide(CUIInterface& window, std::optional<bool> delayed, std::optional<float> delay) {
    if (delayed && delay) Windows().SetDelayTime(*delay);
    Windows().UIHide(window, delay && delayed == true);
}

float GetUIScaleFactor() { return Windows().GetUIRootLayer()->getScale(); }

bool NeedShowBlackCurtain() {
    constexpr double kNoMargin = 0.00001;
    const UIWindowRect fit = CGameDeviceConfig::GetUIWindowRect();
    return fit.x >= kNoMargin || fit.y >= kNoMargin;
}

// The centre, from the top left of the screen, and the size, in pixels.
std::pair<engine::Point, engine::Size> GetUINodeScreenRect(CUINode& widget) {
    const auto [width, height] = widget.GetAbsoluteRect().size;
    const engine::Point centre = widget.convertToWorldSpace({width / 2, height / 2});
    const float scale = GetUIScaleFactor();
    return {engine::Director::shared().convertToView(centre), {width * scale, height * scale}};
}

}  // namespace

void RegisterWindowFunctions(ScriptClass& global) {
    global.def<GetUIInterface>("GetUIInterface", "name -> window").raiseWhenMissing();
    global.def("GetUIRootLayer", "-> layer", [] { return Windows().GetUIRootLayer(); });
    global.def("UIShow", "window", [](CUIInterface& window) { Windows().UIShow(window); });
    global.def<UIHide>("UIHide", "window, isDelayed, delay");
    global.def("IsUIShow", "window -> isShown", [](CUIInterface& window) { return window.getParent() != nullptr; });
    global.def("AllUIHide", [] { Windows().AllUIHide(false); });
    global.def("SetUIActionDelayTime", "seconds", [](float seconds) { Windows().SetDelayTime(seconds); });
    global.def("FreeUnusedUIRes", [] { Windows().FreeUnusedUIRes(); });
    global.def("GetContentScaleFactor", "-> factor", [] { return engine::Director::shared().getContentScaleFactor(); });
    global.def<GetUIScaleFactor>("GetUIScaleFactor", "-> factor");
    global.def<NeedShowBlackCurtain>("NeedShowBlackCurtain", "-> isNeeded");
    global.def<GetUINodeScreenRect>("GetUINodeScreenRect", "widget -> centreX, centreY, width, height");
    global.def<CGameDeviceConfig::IsRatio16X9>("IsRatio16X9", "-> is16x9");
}

}  // namespace tavimor
