#pragma once

#include "support/game/every_widget.h"
#include "support/game/screen.h"
#include "target.h"

namespace tavimor::fuzz {

// A target that puts its input on the stage.
class ScreenTarget : public Target {
protected:
    ScreenTarget() {
        for (const auto& [name, content] : test::EveryWidgetFiles()) screen.AddFile(name, content);
        screen.Draw();  // Starting GL takes long, and must not count against an input.
    }

    // The caches keep a file for good, so each input gets a name of its own.
    std::string AddInput(ByteView input, const char* extension) {
        screen.AddFile(lastName_, {});
        lastName_ = std::to_string(++inputs_) + extension;
        screen.AddFile(lastName_, std::string(AsText(input)));
        return lastName_;
    }

    // Lets time pass, draws, and clears the stage.
    void Finish() {
        for (const float dt : {test::Screen::kFrame, 0.6F, 0.6F}) screen.step(dt);
        screen.Draw();
        screen.scene().removeAllChildren(true);
        screen.step(0);
        screen.Boxes();
    }

    Standalone<test::Screen> screen;

private:
    std::string lastName_;
    int inputs_ = 0;
};

}  // namespace tavimor::fuzz
