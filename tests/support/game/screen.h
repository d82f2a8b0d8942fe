#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "support/engine/canvas.h"
#include "support/engine/lua_calls.h"
#include "support/engine/stage.h"
#include "ui/window.h"

namespace tavimor::test {

// One node of a layout file, with its children's XML inside.
std::string Widget(std::string_view type, std::string_view name, engine::Rect place,
                   const CUIDataOutput& properties = {}, std::string_view children = {});
std::string Layout(std::string_view widgets);

// Widgets on a stage of 480 by 320 points, with Lua, real touches and real pixels but without the game around them.
// Files come from memory; "red.png", "green.png" and "blue.png" are there from the start. In Lua, note(text) leaves
// a note for Notes(). A message box that the test has not taken fails it.
class Screen : public testing::Test, public Stage {
public:
    static constexpr float kFrame = 1.0f / 38;
    static constexpr engine::Color3 kRed{255, 0, 0};
    static constexpr engine::Color3 kGreen{0, 255, 0};
    static constexpr engine::Color3 kBlue{0, 0, 255};

    Screen();
    ~Screen() override;

    void AddFile(const std::string& name, std::string content) { files_[name] = std::move(content); }

    // Loads the widgets as the layout `name`. The window and each widget become Lua globals of their names.
    CUIInterface& Load(std::string_view widgets, const std::string& name = "window");
    // The same, and puts the window on the stage.
    CUIInterface& Show(std::string_view widgets, const std::string& name = "window");
    static void SetGlobal(const std::string& name, engine::Object& object);

    static void Frames(int count) { step(kFrame, count); }
    static void Tap(engine::Point where);
    // Presses, makes `moves` equal moves, and lifts.
    static void Drag(engine::Point from, engine::Point to, int moves = 1);

    // Since the last call, separated by blanks.
    static std::string Notes();
    // Since the last call, as "title: text".
    static std::vector<std::string> Boxes();

    // Draws the stage; the pixels are valid until the next call.
    const Canvas& Draw();

private:
    std::map<std::string, std::string> files_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace tavimor::test
