/*
 * Tells scripts about the build and lets them keep a few numbers in the session. The facts about
 * the build are constants or channel settings, and no function here changes them. The session's
 * numbers come in pairs of getter and setter, and the setters differ in how long a value lasts:
 * some save it to the settings file at once, and one changes memory only.
 */
#include <fmt/core.h>

#include "core/channel_settings.h"
#include "engine/lua/script_class.h"
#include "engine/system/application.h"
#include "player/client_version.h"
#include "player/session.h"

// What the build says of itself, and the values that the session keeps for the scripts.
namespace tavimor {
namespace {

constexpr int32_t kAndroidDevice = 2;

// Gives all the numbers first and then all the texts, so the text of a number stands four places
// after it. Another entry in kClientVersionNumbers would move every text by one and no longer fit
// the signature.
lua::Results GetClientVer() {
    lua::Results results;
    results.addEach(kClientVersionNumbers);
    // The width of two is a minimum: 7 gives "07" and 10 gives "0a", but 256 would give "100".
    for (const int number : kClientVersionNumbers) results.add(fmt::format("{:02x}", number));
    return results;
}

void SetPerfectChipPrefered(int32_t value) {
    // The field has to be set before the save, which takes no argument and works on what the
    // session holds.
    Session().perfectChipPrefered = value;
    Session().SaveUserData();
}

}  // namespace

void RegisterClientFunctions(ScriptClass& global) {
    global.def<GetClientVer>("GetClientVer", "-> version1, version2, version3, version4, hex1, hex2, hex3, hex4")
        .describe(
            "The client's version, 2.1.7.0, as four numbers and again as four two-digit hexadecimal texts "
            "(\"02\", \"01\", \"07\", \"00\"); the server checks it at login.");
    // Read at each call and not at registration, so a channel number that is set later still
    // reaches the scripts.
    global.def("GetBusinessPlatform", "-> platform", [] { return Channel().TARGET_BUSINESS_PLATFORM; })
        .describe("The number of the sales channel, as the Java side names it at start (MainChannelId).");
    global.def("GetDevicePlatform", "-> platform", [] { return kAndroidDevice; }).describe("Always 2, for Android.");
    global.def("GetLanguage", "-> language", [] { return TARGET_LANGUAGE; })
        .describe("The language number of the build, always 0; the device's own language is not asked.");
    global.def<engine::Application::end>("EixtClient").describe("Ends the app.");

    global.def("GetNewcomerSchedule", "-> schedule", [] { return Session().newcomerSchedule; })
        .describe(
            "The tutorial step that the device has saved; 0 on a new device, 1 once the account has "
            "registered.");
    // Goes through the session's method because that one also saves. Assigning the field, as
    // SetMaxNewcomerSchedule does with its own, would last for this run only.
    global.def("SetNewcomerSchedule", "schedule", [](int32_t step) { Session().SetNewcomerSchedule(step); })
        .describe("Sets the tutorial step and saves it in the settings file at once.");
    global.def("GetMaxNewcomerSchedule", "-> maximum", [] { return Session().maxNewcomerSchedule; })
        .describe("The value of SetMaxNewcomerSchedule, 0 at start; the game does nothing with it.");
    global.def("SetMaxNewcomerSchedule", "maximum", [](int32_t step) { Session().maxNewcomerSchedule = step; })
        .describe("Keeps a number for GetMaxNewcomerSchedule, for this run only.");
    // Lua counts 0 as true, so a script has to compare this with 0; a bare test would take every
    // player for a newcomer.
    global.def("IsNewcomer", "-> isNewcomer", [] { return 0; }).describe("Always the number 0.");
    global.def("IsPerfectChipPrefered", "-> value", [] { return Session().perfectChipPrefered; })
        .describe("The number of SetPerfectChipPrefered, kept in the settings file; 0 on a new device.");
    global.def<SetPerfectChipPrefered>("SetPerfectChipPrefered", "value")
        .describe(
            "Keeps a number of the scripts' chip screen and saves it in the settings file at once; the game "
            "does nothing else with it.");
}

}  // namespace tavimor
