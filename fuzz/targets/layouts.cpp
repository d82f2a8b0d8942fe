/*
 * Loads the input as a window layout, fills its lists and note pads from a script, drags across it
 * and draws it. The base class supplies the stage and a fresh file name for each input.
 */
#include "screen_target.h"
#include "ui/interface_manager.h"

namespace tavimor::fuzz {
namespace {

class Layouts : public ScreenTarget {
    // The layout with every widget, and each of those by itself.
    std::vector<Bytes> Seeds() override {
        const std::string all = test::EveryWidgetFiles().at("widgets.xml");
        std::vector<Bytes> seeds{ToBytes(all)};
        constexpr std::string_view kEnd = "</UINode>";
        // The first node is skipped, because the search starts one past it. Each later one is cut
        // at the first closing tag after it, which gives a whole node only where no other is
        // nested inside.
        for (size_t at = all.find("<UINode"); (at = all.find("<UINode", at + 1)) != std::string::npos;)
            seeds.push_back(ToBytes(test::Layout(all.substr(at, all.find(kEnd, at) + kEnd.size() - at))));
        return seeds;
    }

    void Run(ByteView input) override {
        CUIInterfaceManager& manager = *CUIInterfaceManager::sharedManager();
        const engine::Ref<CUIInterface> window = manager.CreateMenuChildNode(AddInput(input, ".xml"));
        screen.scene().addChild(window);
        screen.SetGlobal("window", *window);
        // A mutated layout may lack any of these widgets. Each call has its own pcall, so one that
        // fails doesn't keep the others from running.
        test::RunChunk(R"(
            for i = 1, 3 do
                pcall(function() window:GetUINodeByName('UIList'):AddListItemWithUIFile('item.xml') end)
                pcall(function() window:GetUINodeByName('UINotePad'):AddNewNote('one two three') end)
                pcall(function() window:GetUINodeByName('UIFloatPad'):AddNewNote('one two three') end)
            end)");
        // Ten drags, starting at x = 24, 72 and so on up to 456.
        for (float x = 24; x < 480; x += 48) screen.Drag({x, 20}, {x + 10, 80}, 2);
        Finish();
        manager.RemoveUnusedMenuChildNode();
    }
};

const bool kRegistered = Register<Layouts>("layouts");

}  // namespace
}  // namespace tavimor::fuzz
