/*
 * Window sizes are set on the shared director, and the device configuration must derive from them
 * the ratio class and the offset and scale of the design area.
 */
#include "core/device_config.h"

#include <gtest/gtest.h>

#include "engine/scene/director.h"

namespace tavimor {
namespace {

TEST(DeviceConfig, FitsTheDesignAreaIntoTheWindow) {
    // The expected numbers follow from a design area of 640x1136 for 16:9 windows and 640x960 for
    // others, scaled by the smaller ratio and centred. For 800x1280 the scale is min(800/640,
    // 1280/960) = 1.25, and y is (1280 - 960 * 1.25) / 2 = 40.
    const struct {
        engine::Size window;
        bool is16x9;
        UIWindowRect rect;
    } cases[] = {
        {{640, 1136}, true, {0, 0, 1}},
        {{640, 960}, false, {0, 0, 1}},
        {{720, 1280}, true, {0, 1, 1.125f}},
        {{1080, 1920}, true, {0, 1.5f, 1.6875f}},
        {{800, 1280}, false, {0, 40, 1.25f}},
        {{768, 1024}, false, {42.667f, 0, 1.0667f}},
        {{1136, 640}, false, {354.667f, 0, 0.6667f}},
    };
    for (const auto& [window, is16x9, expected] : cases) {
        SCOPED_TRACE(testing::Message() << window.width << 'x' << window.height);
        engine::Director::shared().setWinSize(window);
        EXPECT_EQ(CGameDeviceConfig::IsRatio16X9(), is16x9);
        const UIWindowRect rect = CGameDeviceConfig::GetUIWindowRect();
        EXPECT_NEAR(rect.x, expected.x, 0.001);
        EXPECT_NEAR(rect.y, expected.y, 0.001);
        EXPECT_NEAR(rect.scale, expected.scale, 0.001);
    }
}

}  // namespace
}  // namespace tavimor
