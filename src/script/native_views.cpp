/*
 * Binds the script functions for the mail, web and map views to the Java calls that show, hide and
 * read them. A script's view numbers pass through FrameOf, which puts them in the order that Java
 * takes. What the player typed comes back from Java as UTF-8 and is turned into the scripts'
 * encoding, and the message box texts go the other way. Nothing is stored here, so what is on the
 * screen is known to the Java side alone. Several names are bound to empty functions or fixed
 * answers, so that scripts can call them without a check.
 */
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

// The arguments do not reach Java in the order that scripts give them: n6 goes before the text and
// n5 after it. The view numbers 10, 20, 300, 40 become the frame {300, 40, 10, 20}. The last three
// are floats to scripts and go through TruncateTo for the Java call.
void ShowSendMailTextView(int32_t n1, int32_t n2, int32_t n3, int32_t n4, std::string text, int32_t n5, int32_t n6,
                          float n7, float n8, float n9) {
    showMailViewJNI(FrameOf(n1, n2, n3, n4), n6, text, n5, TruncateTo(n7), TruncateTo(n8), TruncateTo(n9));
}

// The length is that of the UTF-8 text.
std::pair<std::string, int32_t> GetTextViewText() {
    // Both results come from this one copy, so they belong to the same moment even if the player
    // goes on typing. The length is counted before the conversion and need not fit the returned
    // text: two Chinese characters return 4 bytes of GBK with the length 6.
    const std::string text = getMailViewTextJNI();
    return {CMethod::utf8_to_mbcs(text), CountOf(text)};
}

// The message box takes UTF-8 while scripts hold their texts in the multi-byte encoding, so both
// texts are converted first. The message comes before the title, here as in the call.
void ShowSendMailResult(std::string_view message, std::string_view title) {
    engine::showMessageBox(CMethod::mbcs_to_utf8(message), CMethod::mbcs_to_utf8(title));
}

void ShowWebView(int32_t n1, int32_t n2, int32_t n3, int32_t n4, std::string url) {
    showWebViewJNI(FrameOf(n1, n2, n3, n4), url);
}

void LBSShowMap(int32_t n1, int32_t n2, int32_t n3, int32_t n4) { showMapViewJNI(FrameOf(n1, n2, n3, n4)); }

}  // namespace

void RegisterNativeViewFunctions(ScriptClass& global) {
    global
        .def<ShowSendMailTextView>("ShowSendMailTextView",
                                   "view1, view2, view3, view4, text, extra1, extra2, extra3, extra4, extra5")
        .describe(
            "Has the Java side lay its text view for writing mail over the game, holding the text as given. "
            "The four view numbers place it, and reach Java as view3, view4, view1, view2; what they and the "
            "extras mean is the Java side's.");
    // A Lua call with a dot passes no self argument, hence skipSelfTest. The functions marked so
    // in this group take no arguments, so a missing self cannot shift one into the wrong place.
    global.def<hideMailViewJNI>("HideSendMailTextView")
        .describe("Has the Java side take its mail text view away; also called with a dot.")
        .skipSelfTest();
    global.def<setMailViewEditableJNI>("SetTextViewEdit", "isEditable")
        .describe("Lets the player type in the mail text view, or not.");
    global.def<GetTextViewText>("GetTextViewText", "-> text, length")
        .describe(
            "What the player has typed in the mail text view, in GBK, and its length in bytes as UTF-8 (6 "
            "for two Chinese characters); \"\" and 0 without a view.");
    // The empty functions have to stay registered: calling a global that is nil raises an error in
    // Lua and would end the script there.
    global.def("SetTextViewText", "text", [](std::string_view) {}).describe("Does nothing.");
    global.def("SetCanSend", "canSend", [](int32_t) {}).describe("Does nothing.");
    global.def<ShowSendMailResult>("ShowSendMailResult", "message, title")
        .describe("Shows the system's message box with the message and the title.");

    global.def<ShowWebView>("ShowWebView", "view1, view2, view3, view4, address")
        .describe(
            "Has the Java side lay a web page of the address over the game, placed by the four numbers as "
            "for ShowSendMailTextView.");
    global.def<hideWebViewJNI>("HideWebView").describe("Has the Java side take the web page away.");
    global.def<LBSShowMap>("LBSShowMap", "view1, view2, view3, view4")
        .describe(
            "Has the Java side lay its map of the players nearby over the game, placed by the four numbers "
            "as for ShowSendMailTextView.");
    // This is the same Java call as LBSShowMap makes; the frame of zeros is all that sets it
    // apart.
    global.def("LBSBringMapToTop", [] { showMapViewJNI({}); })
        .describe("Has the Java side show its map again, with the four numbers 0; also called with a dot.")
        .skipSelfTest();
    global.def<hideMapViewJNI>("LBSHideMap").describe("Has the Java side take its map away.");
    global.def("LBSCloseMap", [] {}).describe("Does nothing, also called with a dot.").skipSelfTest();

    // There is no movie, so it is over at once.
    global.def("PlayMovie", [] { RaiseEvent<GED_APPLICATION_INITED>(); })
        .describe("Plays no movie, and raises GED_APPLICATION_INITED at once.");
    for (const char* name : {"SavePlayerLocate", "StartMotionDetect", "StopMotionDetect"})
        global.def(name, [] {}).describe("Does nothing.");
    // A script that assigns the result gets nil, not 0, because the function returns no value.
    global.def("GetSystemTime", [] {}).describe("Returns nothing, also called with a dot.").skipSelfTest();
    global.def("GetSystemBattery", "-> percent", [] { return 100; })
        .describe("Always 100, also called with a dot.")
        .skipSelfTest();
}

}  // namespace tavimor
