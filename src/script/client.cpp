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
    global.def<GetClientVer>("GetClientVer");
    global.def("GetBusinessPlatform", [] { return Channel().TARGET_BUSINESS_PLATFORM; });
    global.def("GetDevicePlatform", [] { return kAndroidDevice; });
    global.def("GetLanguage", [] { return TARGET_LANGUAGE; });
    global.def<engine::Application::end>("EixtClient");

    global.def("GetNewcomerSchedule", [] { return Session().newcomerSchedule; });
    global.def("SetNewcomerSchedule", [](int32_t step) { Session().SetNewcomerSchedule(step); });
    global.def("GetMaxNewcomerSchedule", [] { return Session().maxNewcomerSchedule; });
    global.def("SetMaxNewcomerSchedule", [](int32_t step) { Session().maxNewcomerSchedule = step; });
    global.def("IsNewcomer", [] { return 0; });
    global.def("IsPerfectChipPrefered", [] { return Session().perfectChipPrefered; });
    global.def<SetPerfectChipPrefered>("SetPerfectChipPrefered");
}

}  // namespace tavimor
