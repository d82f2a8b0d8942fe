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

uint32_t GetInt32Bit(uint32_t value, uint32_t bit) { return bit < 32 ? value >> bit & 1 : 0; }

lua::Results GetLocalTime() {
    constexpr int kFirstYear = 1900;
    const std::tm now = LocalTime(Session().GetSyncTime());
    return {now.tm_year + kFirstYear, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec};
}

int64_t GetLocalMidnight() {
    std::tm day = LocalTime(Session().GetSyncTime());
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;  // the clocks may have changed since
    return std::mktime(&day);
}

std::pair<int64_t, int64_t> GetTimeOfDay() {
    const int64_t now = WallMicros();
    return {now / kMicrosPerSecond, now % kMicrosPerSecond};
}

void ShowMessageBox(std::string_view text, std::string_view title, std::optional<bool> show) {
    if (show.value_or(false)) engine::showMessageBox(CMethod::mbcs_to_utf8(text), CMethod::mbcs_to_utf8(title));
}

}  // namespace

void RegisterSystemFunctions(ScriptClass& global) {
    global.def<GetRemainder>("GetRemainder", "dividend, divisor -> remainder");
    global.def<GetInt32Bit>("GetInt32Bit", "value, bit -> isSet");

    global.def("GetGameRunTime", "-> seconds",
               [] { return WallSeconds() - engine::Director::shared().getStartTime(); });
    global.def("GetSyncTime", "-> time", [] { return Session().GetSyncTime(); });
    global.def<GetLocalTime>("GetLocalTime", "-> year, month, day, hour, minute, second");
    global.def<GetLocalMidnight>("GetLocalTimeIntegral", "-> midnight");
    global.def<GetTimeOfDay>("gettimeofday", "-> seconds, microseconds");

    global.def("IsDebugModel", "-> isDebug", [] { return false; });
    global.def("IsResUpdataEnable", "-> isEnabled", [] { return false; });
    global.def("IsPackageRes", "-> isPackage",
               [] { return CCResPathManager::sharedManager()->GetResMode() == ResMode_Package; });
    global.def<ShowMessageBox>("ShowMessageBox", "text, title, show");
    global.def<engine::Application::versionName>("GetVersionString", "-> version");
    global.def<engine::Application::openUrl>("OpenURL", "address");
}

}  // namespace tavimor
