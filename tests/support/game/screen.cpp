/*
 * Writes layouts as XML text, keeps them in memory as files and has the interface manager load
 * them through a read hook. The widgets of a loaded window become Lua globals, and scripts leave
 * notes in a Lua table that the test reads back. The constructor installs the hook, the bindings
 * and the note function, so loading and scripting rely on it; the destructor checks for leftover
 * message boxes and removes the hook.
 */
#include "support/game/screen.h"

#include <fmt/core.h>

#include <lua.hpp>

#include "engine/lua/engine_types.h"
#include "engine/lua/lua_engine.h"
#include "engine/lua/objects.h"
#include "engine/scene/script_runner.h"
#include "engine/system/files.h"
#include "engine/system/message_box.h"
#include "ui/interface_manager.h"
#include "ui/lua/action_bindings.h"
#include "ui/lua/widget_bindings.h"

namespace tavimor::test {
namespace {

// Walks the tree depth first. Nodes that are not a CUINode get no global, but their children are
// still visited. Where two widgets share a name, the one visited last keeps it. The parent itself
// is left to the caller.
void Publish(engine::Node& parent) {
    for (engine::Node* child : parent.getChildren()) {
        if (auto* widget = dynamic_cast<CUINode*>(child)) Screen::SetGlobal(widget->GetName(), *widget);
        Publish(*child);
    }
}

}  // namespace

// Place and size come first, then the caller's properties in their order. Names and values go in
// unescaped, so they must not contain an apostrophe or other characters that XML reserves.
std::string Widget(std::string_view type, std::string_view name, engine::Rect place, const CUIDataOutput& properties,
                   std::string_view children) {
    CUIDataOutput all{{"AbsolutePos", fmt::format("x:{} y:{}", place.origin.x, place.origin.y)},
                      {"AbsoluteSize", FormatSize(place.size)}};
    all.insert(all.end(), properties.begin(), properties.end());
    std::string xml = fmt::format("<UINode Type='{}' Name='{}'>", type, name);
    for (const auto& [property, value] : all) xml += fmt::format("<Property Name='{}' Value='{}'/>", property, value);
    return fmt::format("{}{}</UINode>", xml, children);
}

std::string Layout(std::string_view widgets) { return fmt::format("<UIWindow>{}</UIWindow>", widgets); }

Screen::Screen() {
    AddFile("red.png", PngOf({"R"}, 8));
    AddFile("green.png", PngOf({"G"}, 8));
    AddFile("blue.png", PngOf({"B"}, 8));
    // Looks into files_ at each read, so files added after the constructor are found too.
    engine::Files::shared().setHooks({.read = [this](const std::string& name) -> std::optional<Bytes> {
        const auto file = files_.find(name);
        if (file == files_.end()) return std::nullopt;
        return Bytes(file->second.begin(), file->second.end());
    }});

    engine::openEngineTypes();
    OpenActionBindings();
    ToLua_UI_Open();
    engine::setScriptRunner([](const std::string& text) { engine::LuaEngine::shared().doString(text); });
    // The tostring lets a script note nil or a boolean, which table.concat would refuse.
    RunChunk("notes = {} function note(text) notes[#notes + 1] = tostring(text) end");
}

Screen::~Screen() {
    EXPECT_THAT(Boxes(), testing::IsEmpty());
    // The hook refers to this object's files_, so it must not stay in the shared Files after the
    // object is gone.
    engine::Files::shared().setHooks({});
}

CUIInterface& Screen::Load(std::string_view widgets, const std::string& name) {
    AddFile(name + ".xml", Layout(widgets));
    CUIInterface& window = *CUIInterfaceManager::sharedManager()->LoadUIInterface(name + ".xml");
    // Set before the widgets, so a widget that has the window's name takes over the global.
    SetGlobal(name, window);
    Publish(window);
    return window;
}

CUIInterface& Screen::Show(std::string_view widgets, const std::string& name) {
    CUIInterface& window = Load(widgets, name);
    scene().addChild(&window);
    return window;
}

void Screen::SetGlobal(const std::string& name, engine::Object& object) {
    lua_State* state = engine::LuaEngine::shared().state();
    lua::pushObject(state, &object);
    lua_setglobal(state, name.c_str());
}

void Screen::Tap(engine::Point where) {
    press(where);
    lift(where);
}

// The number of moves is a divisor and must be at least 1. From x 0 to x 30 in 3 moves, the touch
// goes down at 0, moves to 10, 20 and 30, and lifts at 30.
void Screen::Drag(engine::Point from, engine::Point to, int moves) {
    press(from);
    const engine::Point stride{(to.x - from.x) / static_cast<float>(moves),
                               (to.y - from.y) / static_cast<float>(moves)};
    // Each point is reckoned from the start and not from the point before, so rounding errors do
    // not add up.
    for (int done = 1; done <= moves; ++done) move(from + stride * static_cast<float>(done));
    lift(to);
}

std::string Screen::Notes() {
    std::string notes = Call("table.concat(notes, ' ')");
    // The note function looks up the global at each call, so later notes go into this new table.
    RunChunk("notes = {}");
    return notes;
}

std::vector<std::string> Screen::Boxes() {
    std::vector<std::string> boxes;
    for (const engine::MessageBox& box : engine::MessageBoxes::shared().takeHistory())
        boxes.push_back(box.title + ": " + box.text);
    return boxes;
}

const Canvas& Screen::Draw() {
    const engine::Size size = scene().getContentSize();
    // The canvas takes the scene's size at the first draw and is reused after that, which is why
    // the next call overwrites the pixels.
    if (!canvas_) canvas_ = std::make_unique<Canvas>(static_cast<int>(size.width), static_cast<int>(size.height));
    canvas_->DrawRunningScene();
    return *canvas_;
}

}  // namespace tavimor::test
