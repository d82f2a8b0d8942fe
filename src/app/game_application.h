#pragma once

#include "engine/system/application.h"

namespace tavimor {

// Created with the first drawing surface; lives as long as the process.
class CGameApplication final : public engine::Application {
public:
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

}  // namespace tavimor
