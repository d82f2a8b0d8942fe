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

lua::Results GetClientVer() {
    lua::Results results;
    results.addEach(kClientVersionNumbers);
    for (const int number : kClientVersionNumbers) results.add(fmt::format("{:02x}", number));
    return results;
}

void SetPerfectChipPrefered(int32_t value) {
    Session().perfectChipPrefered = value;
    Session().SaveUserData();
}

}  // namespace

void RegisterClientFunctions(ScriptClass& global) {
    global.def<GetClientVer>("GetClientVer", "-> version1, version2, version3, version4, hex1, hex2, hex3, hex4");
    global.def("GetBusinessPlatform", "-> platform", [] { return Channel().TARGET_BUSINESS_PLATFORM; });
    global.def("GetDevicePlatform", "-> platform", [] { return kAndroidDevice; });
    global.def("GetLanguage", "-> language", [] { return TARGET_LANGUAGE; });
    global.def<engine::Application::end>("EixtClient");

    global.def("GetNewcomerSchedule", "-> schedule", [] { return Session().newcomerSchedule; });
    global.def("SetNewcomerSchedule", "schedule", [](int32_t step) { Session().SetNewcomerSchedule(step); });
    global.def("GetMaxNewcomerSchedule", "-> maximum", [] { return Session().maxNewcomerSchedule; });
    global.def("SetMaxNewcomerSchedule", "maximum", [](int32_t step) { Session().maxNewcomerSchedule = step; });
    global.def("IsNewcomer", "-> isNewcomer", [] { return 0; });
    global.def("IsPerfectChipPrefered", "-> value", [] { return Session().perfectChipPrefered; });
    global.def<SetPerfectChipPrefered>("SetPerfectChipPrefered", "value");
}

}  // namespace tavimor
