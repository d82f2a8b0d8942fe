// Whether opening and closing a window leaves anything behind, and what a long list costs a frame.

#include <fmt/core.h>
#include <malloc.h>

#include <map>

#include "base/check.h"
#include "base/log.h"
#include "core/game_tables.h"
#include "core/script_system.h"
#include "engine/backend/window.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/lua/engine_types.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/scene.h"
#include "engine/system/files.h"
#include "figures.h"
#include "script/library.h"
#include "ui/lua/widget_bindings.h"
#include "windows/window_manager.h"

namespace {

using namespace tavimor;
using engine::Director;

// Small, so that filling pixels does not drown what the widgets cost.
constexpr int kWidth = 160;
constexpr int kHeight = 240;
constexpr engine::Size kView{kWidth, kHeight};
constexpr int kWarmUpCycles = 100;
constexpr int kCycles = 1000;

// Served by the read hook in StartGame() under these names, so the layouts need no files on disk.
const std::map<std::string, std::string_view> kLayouts = {
    {"bag.xml", R"(<UIWindow><UINode Type="UITexture" Name="back">
        <Property Name="AbsoluteSize" Value="w:640 h:960"/>
        <UINode Type="UIList" Name="list"><Property Name="AbsoluteSize" Value="w:640 h:960"/></UINode>
    </UINode></UIWindow>)"},
    {"item.xml", R"(<UIWindow><UINode Type="UISpriteButton" Name="button">
        <Property Name="AbsoluteSize" Value="w:600 h:100"/><Property Name="NormalImage" Value="tile.png"/>
        <UINode Type="UITexture" Name="icon">
            <Property Name="AbsoluteSize" Value="w:80 h:80"/><Property Name="Image" Value="tile.png"/>
        </UINode>
    </UINode></UIWindow>)"},
};

// "Bag" is also the prefix of Bag_Init and Bag_OnShow in kModule, and bag.xml is a key of
// kLayouts; these names must change together.
constexpr const char* kWindowTable =
    "##id\nINT\tSTRING\tSTRING\tSTRING\tINT\tINT\tINT\tSTRING\tINT\tINT\n"
    "1\tbag.xml\tbag.xml\tBag\t1\t-1\t0\t\t0\t1\n";

// Two globals tie this to the C++ side: Bag_Init sets bag, which the later chunks pass to UIShow
// and UIHide, and those chunks set items before they show the window.
constexpr const char* kModule = R"(
    function Bag_Init() bag = Global:GetUIInterface('bag') end
    function Bag_OnShow()
        local list = bag:GetUINodeByName('list')
        list:SetViewCut(true)
        for i = 0, items - 1 do
            list:AddListItemWithUIFile('item.xml')
            list:GetListItem(i):GetUINodeByName('button'):SetEvent('Activate', 'Global:UIHide(bag)')
        end
        Global:UIListFadeIn(list)
    end)";

struct Silence : LogSink {
    void Write(LogLevel, std::string_view) override {}
};

void Run(const std::string& text) { TAVIMOR_CHECK(CScriptSystem::SharedManager()->DoString(text)); }

// The order matters: the read hook and the image come before anything that loads a layout, the
// script system before the types bound into it, and the bindings before the module that uses them.
// The window manager comes last, when the window table and the Bag functions are in place.
void StartGame() {
    engine::Files::shared().setHooks({.read = [](const std::string& name) -> std::optional<Bytes> {
        const auto layout = kLayouts.find(name);
        // Any name outside kLayouts counts as a file that does not exist.
        if (layout == kLayouts.end()) return std::nullopt;
        return Bytes(layout->second.begin(), layout->second.end());
    }});
    // Held for good, so that the cache keeps it.
    engine::SpriteFrameCache::shared()
        .add("tile.png", *engine::create<engine::Texture>(engine::Image(64, 64)))
        ->retain();

    Director::shared().setWinSize(kView);
    Director::shared().runScene(engine::create<engine::Scene>());
    CGameTableManager::SharedManager()->Load(Table::Windows, kWindowTable);
    CScriptSystem::SharedManager()->Init();
    engine::openEngineTypes();
    ToLua_UI_Open();
    Run(kModule);
    CUIWindowManager::SharedManager()->Init(GameScriptRegister::ScriptRegister);
}

// Members are built in the order of their declaration, so the window, with its GL context, must
// stand before the renderer.
struct Display {
    std::unique_ptr<engine::Window> window =
        engine::Window::open({.width = kWidth, .height = kHeight, .headless = true});
    engine::Renderer renderer;
};

void RunFrame(Display& display) {
    Director::shared().step(1.0f / 38);
    display.renderer.beginFrame(kView);
    Director::shared().draw(display.renderer);
    display.renderer.endFrame();
    // Without a display the driver would put the work off, and pile it up on the heap.
    display.renderer.readPixels();
}

// More items than a pool holds, so that some are built and destroyed each time.
double HeapKbAfterCycles(int cycles, Display& display) {
    for (int cycle = 0; cycle < cycles; ++cycle) {
        Run("items = 20 Global:UIShow(bag)");
        RunFrame(display);
        Run("Global:UIHide(bag)");
        RunFrame(display);
    }
    // Adds the blocks in use in malloc's arenas to those it mapped on their own. Freed memory that
    // malloc keeps for later does not count, so it does not look like growth.
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024;
}

// A finger rubs up and down in the middle of the list.
double ScrollingFrameSeconds(int items, Display& display) {
    Run(fmt::format("items = {} Global:UIShow(bag)", items));
    // This is one second of game time, which lets the fade that Bag_OnShow starts move on before
    // anything is timed.
    for (int frame = 0; frame < 38; ++frame) RunFrame(display);
    // From the middle, the list has items to show on both sides.
    Run("bag:GetUINodeByName('list'):SetListPosByIndex(items / 2)");

    engine::TouchDispatcher& touches = Director::shared().touches();
    // The finger is in the middle of the 160 by 240 view.
    engine::TouchPoint finger[] = {{0, {80, 120}}};
    touches.touchesBegan(finger);
    float stride = 10;
    const double seconds = bench::SecondsPerCall([&] {
        // The exchange returns the old stride and stores its opposite, so y goes 130, 120, 130.
        // The list stays in place however many calls the benchmark makes.
        finger[0].inView.y += std::exchange(stride, -stride);
        touches.touchesMoved(finger);
        RunFrame(display);
    });
    TAVIMOR_CHECK(display.renderer.drawCalls() > 0);
    // The next call begins a touch with the same id 0, so this one must end here.
    touches.touchesCancelled(finger);
    Run("Global:UIHide(bag)");
    return seconds;
}

}  // namespace

int main() {
    Silence silence;
    SetLogSink(&silence);
    Display display;
    TAVIMOR_CHECK(display.window);
    StartGame();

    // The first cycles fill pools and caches that stay, so the growth is counted from here. Over
    // the 1000 cycles that follow, the bound of 64 KB allows about 65 bytes a cycle.
    const double warm = HeapKbAfterCycles(kWarmUpCycles, display);
    bench::Report("window_cycle_growth_kb", HeapKbAfterCycles(kCycles, display) - warm, 64);

    const double shortList = ScrollingFrameSeconds(50, display);
    // With 20 times as many items a frame may take at most twice as long, which work on every item
    // in each frame would soon exceed.
    bench::Report("list_frame_growth", ScrollingFrameSeconds(1000, display) / shortList, 2);
    // The sink is a local object, so the log must let go of it before main() returns.
    SetLogSink(nullptr);
}
