// Calls all that Lua can call with every kind of bad argument. An argument error is fine, and so is the error of a
// getter that the reference marks as raising one; the sanitizers and the time limit are the judges.
#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "base/files.h"
#include "engine/lua/object_class.h"
#include "engine/render/progress_timer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/system/files.h"
#include "engine/system/message_box.h"
#include "net/network_manager.h"
#include "player/session.h"
#include "support/engine/java_recorder.h"
#include "support/game/every_widget.h"
#include "support/game/game_test.h"
#include "support/game/made_up_data.h"
#include "support/game/screen.h"
#include "support/log_capture.h"
#include "ui/interface_manager.h"

namespace tavimor::test {
namespace {

bool IsGameFunction(const lua::Binding& function) {
    return function.className.starts_with("Global") || function.className == "Combat" ||
           function.className == "GameState";
}

// "'class', 'name', isStatic, {'kind', ...}", the arguments of attack and describe in the Lua half.
std::string Describe(const lua::Binding& function) {
    std::string kinds;
    for (const lua::ParamInfo& param : function.params().subspan(function.isStatic ? 0 : 1))
        kinds += fmt::format("'{}',", param.kind());
    return fmt::format("'{}', '{}', {}, {{{}}}", function.className, function.name, function.isStatic, kinds);
}

// Widgets, nodes and actions, and the game functions that make or take them.
bool IsAboutWidgets(const lua::Binding& function) {
    if (!IsGameFunction(function)) return true;
    return std::ranges::any_of(function.params(), [](const lua::ParamInfo& param) {
        const std::string_view kind = param.kind();
        return kind.starts_with("CUI") || kind == "Node";
    });
}

class HostileCalls : public GameTest {
protected:
    HostileCalls() {
        engine::MessageBoxes::shared().setModal(false);
        engine::Files::shared().setHooks({.read = [files = EveryWidgetFiles()](const std::string& name) {
            return files.contains(name) ? std::optional(ToBytes(files.at(name))) : std::nullopt;
        }});
        ScriptClass test("Test", "Test");
        test.def("NewWidgets", "-> widgets...", [this] { return NewWidgets(); });
        test.def("NewProgressTimer", "-> timer", [] { return engine::create<engine::ProgressTimer>(nullptr); });
        test.def("Exercise", "x", [this](float x) { Exercise(x); });
        test.def("Draw", [this] { canvas_.DrawRunningScene(); });
        RunChunk(ReadTextFile(TestFile("script/hostile_calls.lua")).value());
    }

    void AttackAll(bool (*isWanted)(const lua::Binding&)) {
        for (const lua::Binding* function : ScriptClass::bindings()) {
            if (function->className == "Test" || !isWanted(*function)) continue;
            EXPECT_THAT(Attack(*function), testing::MatchesRegex("[1-9][0-9]*")) << function->name;
            // Past its argument tests, only a getter that says so raises, when what it looks up is missing.
            EXPECT_EQ(Call("ownError ~= nil"), function->raisesWhenMissing ? "true" : "false")
                << function->name << ": " << Call("tostring(ownError)");
            RunFrames();
            CNetworkManager::SharedManager()->Disconnect();
            TakeEvents();
            TakeBoxes();
        }
    }

    // Calls the wanted functions in seeded random sequences; a good share of the calls must get past the argument
    // tests.
    void Wander(bool (*isWanted)(const lua::Binding&), int seed) {
        constexpr int kSteps = 3000;
        std::string methods;
        for (const lua::Binding* function : ScriptClass::bindings())
            if (function->className != "Test" && isWanted(*function))
                methods += fmt::format("describe({}),", Describe(*function));
        EXPECT_GT(std::stoi(Call(fmt::format("wander({}, {}, {{{}}})", seed, kSteps, methods))), kSteps / 5) << seed;
        RunFrames();
        CNetworkManager::SharedManager()->Disconnect();
        TakeEvents();
        TakeBoxes();
    }

private:
    // The number of calls that got past the argument tests.
    static std::string Attack(const lua::Binding& function) {
        return Call(fmt::format("attack({})", Describe(function)));
    }

    CUIInterface* NewWidgets() {
        if (window_) std::exchange(window_, nullptr)->removeFromParent(true);
        CUIInterfaceManager::sharedManager()->RemoveUnusedMenuChildNode();
        window_ = CUIInterfaceManager::sharedManager()->CreateMenuChildNode("widgets.xml");
        engine::Director::shared().getRunningScene()->addChild(window_);
        return window_;
    }

    void Exercise(float x) {
        RunFrames();
        Screen::Drag({x, 20}, {x + 20, 90}, 2);
        RunFrames(1, 0.7F);
    }

    const LogCapture log_;
    JavaRecorder java_;
    Canvas canvas_{64, 64};
    engine::Ref<CUIInterface> window_;
};

TEST_F(HostileCalls, FunctionsBeforeLogin) { AttackAll(IsGameFunction); }

TEST_F(HostileCalls, FunctionsOnAFilledModel) {
    Session().ipStr = "127.0.0.1";
    Session().port = "1";
    LoadMadeUpTables();
    FillModel();
    ExpectCalls(
        {{"Global:GetEquipCount() > 0, Global:GetCardCount() > 0, Global:GetFriendCount() > 0", "true true true"}});
    AttackAll(IsGameFunction);
}

TEST_F(HostileCalls, WidgetsNodesAndActions) {
    AttackAll([](const lua::Binding& function) { return !IsGameFunction(function); });
}

TEST_F(HostileCalls, RandomSequencesOfWidgetCalls) {
    for (const int seed : {1, 2, 3}) Wander(IsAboutWidgets, seed);
}

TEST_F(HostileCalls, RandomSequencesOnAFilledModel) {
    Session().ipStr = "127.0.0.1";
    Session().port = "1";
    LoadMadeUpTables();
    FillModel();
    for (const int seed : {1, 2, 3}) Wander([](const lua::Binding&) { return true; }, seed);
}

}  // namespace
}  // namespace tavimor::test
