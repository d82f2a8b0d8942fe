#include "base/text.h"
#include "core/events.h"
#include "core/java_calls.h"
#include "engine/lua/script_class.h"
#include "engine/system/message_box.h"

// The views that the Java side lays over the game, and what scripts ask of the device. The functions with nothing to
// do here are those that scripts need on other platforms.
namespace tavimor {
namespace {

// Scripts give the two pairs of numbers the other way round.
ViewFrame FrameOf(int32_t n1, int32_t n2, int32_t n3, int32_t n4) { return {n3, n4, n1, n2}; }

void ShowSendMailTextView(int32_t n1, int32_t n2, int32_t n3, int32_t n4, std::string text, int32_t n5, int32_t n6,
                          float n7, float n8, float n9) {
    showMailViewJNI(FrameOf(n1, n2, n3, n4), n6, text, n5, TruncateTo(n7), TruncateTo(n8), TruncateTo(n9));
}

// The length is that of the UTF-8 text.
std::pair<std::string, int32_t> GetTextViewText() {
    const std::string text = getMailViewTextJNI();
    return {CMethod::utf8_to_mbcs(text), CountOf(text)};
}

void ShowSendMailResult(std::string_view message, std::string_view title) {
    engine::showMessageBox(CMethod::mbcs_to_utf8(message), CMethod::mbcs_to_utf8(title));
}

void ShowWebView(int32_t n1, int32_t n2, int32_t n3, int32_t n4, std::string url) {
    showWebViewJNI(FrameOf(n1, n2, n3, n4), url);
}

void LBSShowMap(int32_t n1, int32_t n2, int32_t n3, int32_t n4) { showMapViewJNI(FrameOf(n1, n2, n3, n4)); }

}  // namespace

void RegisterNativeViewFunctions(ScriptClass& global) {
    global.def<ShowSendMailTextView>("ShowSendMailTextView",
                                     "view1, view2, view3, view4, text, extra1, extra2, extra3, extra4, extra5");
    global.def<hideMailViewJNI>("HideSendMailTextView").skipSelfTest();
    global.def<setMailViewEditableJNI>("SetTextViewEdit", "isEditable");
    global.def<GetTextViewText>("GetTextViewText", "-> text, length");
    global.def("SetTextViewText", "text", [](std::string_view) {});
    global.def("SetCanSend", "canSend", [](int32_t) {});
    global.def<ShowSendMailResult>("ShowSendMailResult", "message, title");

    global.def<ShowWebView>("ShowWebView", "view1, view2, view3, view4, address");
    global.def<hideWebViewJNI>("HideWebView");
    global.def<LBSShowMap>("LBSShowMap", "view1, view2, view3, view4");
    global.def("LBSBringMapToTop", [] { showMapViewJNI({}); }).skipSelfTest();
    global.def<hideMapViewJNI>("LBSHideMap");
    global.def("LBSCloseMap", [] {}).skipSelfTest();

    // There is no movie, so it is over at once.
    global.def("PlayMovie", [] { RaiseEvent<GED_APPLICATION_INITED>(); });
    for (const char* name : {"SavePlayerLocate", "StartMotionDetect", "StopMotionDetect"}) global.def(name, [] {});
    global.def("GetSystemTime", [] {}).skipSelfTest();
    global.def("GetSystemBattery", "-> percent", [] { return 100; }).skipSelfTest();
}

}  // namespace tavimor
