// The fixed display settings, and the geometry that fits the portrait interface into the window.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/geometry.h"

namespace tavimor {

// The start logos, which the game reads from the app's assets before anything else: the first on a 16:9 screen and
// the second on any other. Their names are exact, as the app's archive takes them.
inline constexpr std::string_view kLogo16X9File = "Default-568h@2x.png";
inline constexpr std::string_view kLogoFile = "logo.jpg";

enum class GameDeviceType : int32_t { iPad1, iPad2, iPad3, iPhone3, iPhone4, iPhone5 };

// The interface's design area, scaled uniformly and centred in the window.
struct UIWindowRect {
    float x;
    float y;
    float scale;
};

class CGameDeviceConfig {
public:
    CGameDeviceConfig() = delete;

    static float GetFPS() { return 38; }
    static bool IsDisplayFPS() { return false; }
    static bool EnableRetinaDisplay() { return false; }

    static engine::Size GetGameDeviceSize(GameDeviceType type);
    static std::string_view GetPlatformName(GameDeviceType type);

    // These three follow the window's present size. Only a portrait window counts as 16:9.
    static bool IsRatio16X9();
    static engine::Size GetUInterfaceSize();
    static UIWindowRect GetUIWindowRect();

    // None of the following enters the geometry.
    static GameDeviceType GetGameDeviceType() { return sGameDeviceType; }
    static void SetGameDeviceType(GameDeviceType type) { sGameDeviceType = type; }
    static int GetDeviceOrientation() { return 0; }
    static bool GetGameDeviceZoom() { return bGameDeviceZoom; }
    static void SetGameDeviceZoom(bool zoom) { bGameDeviceZoom = zoom; }
    static bool GetNewComerOpen() { return bNewComerOpen; }
    static void SetNewComerOpen(bool open) { bNewComerOpen = open; }

private:
    static inline GameDeviceType sGameDeviceType = GameDeviceType::iPhone4;
    static inline bool bGameDeviceZoom = false;
    static inline bool bNewComerOpen = false;
};

}  // namespace tavimor
