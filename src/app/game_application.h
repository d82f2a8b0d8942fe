#pragma once

#include "engine/system/application.h"

namespace tavimor {

class Boot;

// Created with the first drawing surface; lives as long as the process.
class CGameApplication final : public engine::Application {
public:
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

// The start-up that didFinishLaunching steps through, one for the process.
Boot& LaunchBoot();

}  // namespace tavimor
