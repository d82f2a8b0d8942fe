/*
 * Looks up nominal device sizes and names, and fits the interface into the window. The window's
 * shape picks one of two design sizes, from which GetUIWindowRect works out a uniform scale and
 * the margins that centre it.
 */
#include "core/device_config.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/scene/director.h"

namespace tavimor {
namespace {

struct Device {
    engine::Size size;
    std::string_view name;
};

// In the order of GameDeviceType.
constexpr Device kDevices[] = {
    {{768, 1024}, "iPad1"},  {{768, 1024}, "iPad2"},  {{1536, 2048}, "iPad3"},
    {{320, 480}, "iPhone3"}, {{640, 960}, "iPhone4"}, {{640, 1136}, "iPhone5"},
};
constexpr Device kUnknownDevice = {{640, 960}, ""};

const Device& FindDevice(GameDeviceType type) {
    const auto index = static_cast<size_t>(type);
    // A negative type becomes a huge index, so one comparison catches both ends.
    return index < std::size(kDevices) ? kDevices[index] : kUnknownDevice;
}

engine::Size WindowSize() { return engine::Director::shared().getWinSize(); }

}  // namespace

engine::Size CGameDeviceConfig::GetGameDeviceSize(GameDeviceType type) { return FindDevice(type).size; }

std::string_view CGameDeviceConfig::GetPlatformName(GameDeviceType type) { return FindDevice(type).name; }

bool CGameDeviceConfig::IsRatio16X9() {
    const engine::Size window = WindowSize();
    // Whole units are compared, which forgives small differences: 640 by 1136 gives 71 on both
    // sides, 640 by 960 gives 60 and 71.
    return std::trunc(window.height / 16) == std::trunc(window.width / 9);
}

engine::Size CGameDeviceConfig::GetUInterfaceSize() {
    return GetGameDeviceSize(IsRatio16X9() ? GameDeviceType::iPhone5 : GameDeviceType::iPhone4);
}

UIWindowRect CGameDeviceConfig::GetUIWindowRect() {
    const engine::Size window = WindowSize();
    const engine::Size design = GetUInterfaceSize();
    const float scale = std::min(window.width / design.width, window.height / design.height);
    // A window of 768 by 1024 uses the 640 by 960 design: scale about 1.067, x about 42.7, y 0.
    return {(window.width - design.width * scale) / 2, (window.height - design.height * scale) / 2, scale};
}

}  // namespace tavimor
