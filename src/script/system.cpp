/*
 * Registers script functions for whole-number arithmetic, for reading the time and for a few
 * services of the platform. Two sources of time are kept apart: GetSyncTime, GetLocalTime and
 * GetLocalMidnight go through the session, while GetGameRunTime and GetTimeOfDay read the device's
 * wall clock, so values from the two groups should not be subtracted from one another. The code
 * holds no state of its own; what changes between calls lives in the session, the director and the
 * platform.
 */
#include "base/clock.h"
#include "base/text.h"
#include "engine/lua/script_class.h"
#include "engine/scene/director.h"
#include "engine/system/application.h"
#include "engine/system/message_box.h"
#include "player/session.h"
#include "resources/res_path_manager.h"

// Integer arithmetic, the clocks, and the app around the game.
namespace tavimor {
namespace {

// With the sign of the dividend, unlike Lua's own operator.
int64_t GetRemainder(int32_t dividend, int32_t divisor) { return divisor == 0 ? 0 : int64_t{dividend} % divisor; }

// The range test has to come before the shift, since shifting a 32-bit value by 32 or more is
// undefined in C++. The shift binds tighter than the &: value 10 (binary 1010) with bit 3 gives 10
// >> 3 & 1 = 1, and with bit 2 it gives 2 & 1 = 0.
uint32_t GetInt32Bit(uint32_t value, uint32_t bit) { return bit < 32 ? value >> bit & 1 : 0; }

lua::Results GetLocalTime() {
    // std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 goes out as
    // 2024 and 1.
    constexpr int kFirstYear = 1900;
    const std::tm now = LocalTime(Session().GetSyncTime());
    return {now.tm_year + kFirstYear, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec};
}

// Goes through the calendar fields because now % 86400 would cut at midnight UTC, not at that of
// the device's zone.
int64_t GetLocalMidnight() {
    std::tm day = LocalTime(Session().GetSyncTime());
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;  // the clocks may have changed since
    return std::mktime(&day);
}

// Both parts come from one reading; two readings could fall on either side of a second's end and
// be off by almost a second together. 5250000 microseconds give 5 and 250000.
std::pair<int64_t, int64_t> GetTimeOfDay() {
    const int64_t now = WallMicros();
    return {now / kMicrosPerSecond, now % kMicrosPerSecond};
}

// A flag that the script leaves out arrives empty and counts as false. Both texts are converted to
// UTF-8 only once the box is really to be shown.
void ShowMessageBox(std::string_view text, std::string_view title, std::optional<bool> show) {
    if (show.value_or(false)) engine::showMessageBox(CMethod::mbcs_to_utf8(text), CMethod::mbcs_to_utf8(title));
}

}  // namespace

void RegisterSystemFunctions(ScriptClass& global) {
    global.def<GetRemainder>("GetRemainder", "dividend, divisor -> remainder")
        .describe(
            "The remainder of the whole numbers (fractions cut off), with the dividend's sign, unlike Lua's %: "
            "-7 by 3 gives -1. A divisor of 0 gives 0.");
    global.def<GetInt32Bit>("GetInt32Bit", "value, bit -> isSet")
        .describe(
            "1 when bit number bit (0 to 31, 0 the lowest) of the 32-bit value is set, else 0; 0 for a bit "
            "above 31 and for a negative value.");

    // As a difference from the wall clock, this jumps when the device's clock is set during play.
    global.def("GetGameRunTime", "-> seconds", [] { return WallSeconds() - engine::Director::shared().getStartTime(); })
        .describe("Whole seconds of the wall clock since the game started.");
    global.def("GetSyncTime", "-> time", [] { return Session().GetSyncTime(); })
        .describe(
            "The server's time in Unix seconds: the device's clock corrected by the difference that the "
            "server time answer (RequestServerTime, also asked at login) gave; the device clock alone before it.");
    global.def<GetLocalTime>("GetLocalTime", "-> year, month, day, hour, minute, second")
        .describe(
            "The server's time (GetSyncTime) as a date in the device's time zone: the full year, the month "
            "1 to 12, the day of the month, the hour 0 to 23, the minute and the second.");
    // The script name differs from that of the C++ function; the value is the midnight, not the
    // present time.
    global.def<GetLocalMidnight>("GetLocalTimeIntegral", "-> midnight")
        .describe("The Unix time of the local midnight that began the server's present day (see GetSyncTime).");
    global.def<GetTimeOfDay>("gettimeofday", "-> seconds, microseconds")
        .describe("The device's own clock, uncorrected: Unix seconds, and the microseconds within that second.");

    global.def("IsDebugModel", "-> isDebug", [] { return false; }).describe("Always false.");
    global.def("IsResUpdataEnable", "-> isEnabled", [] { return false; })
        .describe("Always false: the game does not update its resources itself.");
    global
        .def("IsPackageRes", "-> isPackage",
             [] { return CCResPathManager::sharedManager()->GetResMode() == ResMode_Package; })
        .describe("True when the game reads its files from the package, false when it reads them from folders.");
    global.def<ShowMessageBox>("ShowMessageBox", "text, title, show")
        .describe(
            "Shows the system's message box with the text and the title, but only when show is true; without "
            "it nothing is shown.");
    global.def<engine::Application::versionName>("GetVersionString", "-> version")
        .describe("The app's version name, as the Java side reports it.");
    global.def<engine::Application::openUrl>("OpenURL", "address").describe("Has the Java side open the web address.");
}

}  // namespace tavimor
