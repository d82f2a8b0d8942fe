/*
 * Renders the input as rich text directly, then sets it on the text and note widgets of a valid
 * layout through a script.
 */
#include <lua.hpp>

#include "engine/lua/lua_engine.h"
#include "engine/lua/stack.h"
#include "screen_target.h"
#include "ui/interface_manager.h"
#include "ui/rich_text/multi_string_parser.h"

namespace tavimor::fuzz {
namespace {

// The first byte is the width. The text also goes to the widgets, as a script hands it to them.
class RichText : public ScreenTarget {
    // The first seed mixes escaped line breaks with real ones and ends with a color code cut
    // short. The second has bytes that are not valid UTF-8 after text that is.
    std::vector<Bytes> Seeds() override {
        return {WithChoice(60, AsBytes("#cFF0000red #s00ff00#l0000FFwords\\nand\\ta tab\n\n#c12 unbreakable")),
                WithChoice(20, AsBytes("勇者#c00FF00の剣 \xB9\xAB\xB8\xE6"))};
    }

    void Run(ByteView input) override {
        // A count of 256 leaves the byte unchanged, so widths run from 0 to 255, and an empty
        // input gives 0.
        const auto width = static_cast<float>(TakeChoice(input, 256));
        RenderRichText(AsText(input), "Arial", 12, width);

        // Passed as a global and not pasted into the script, where a quote in the input would
        // change the code.
        lua::pushText(engine::LuaEngine::shared().state(), AsText(input));
        lua_setglobal(engine::LuaEngine::shared().state(), "text");
        screen.scene().addChild(CUIInterfaceManager::sharedManager()->LoadUIInterface("widgets.xml"));
        screen.SetGlobal("window", *CUIInterfaceManager::sharedManager()->GetUIInterface("widgets"));
        // No pcall is needed here, as the layout is not mutated and has all the widgets named.
        test::RunChunk(R"(
            window:GetUINodeByName('UIText'):SetText(text)
            for _, name in ipairs{'UINotePad', 'UIFloatPad'} do
                window:GetUINodeByName(name):ClearAllNotes()
                window:GetUINodeByName(name):AddNewNote(text)
            end)");
        Finish();
    }
};

const bool kRegistered = Register<RichText>("rich_text");

}  // namespace
}  // namespace tavimor::fuzz
