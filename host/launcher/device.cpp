#include "launcher/device.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <lua.hpp>
#include <stdexcept>
#include <thread>
#include <utility>

#include "app/embedding.h"
#include "base/clock.h"
#include "base/deployment.h"
#include "base/files.h"
#include "base/json.h"
#include "launcher/java_side.h"

namespace tavimor::launcher {
namespace {

namespace fs = std::filesystem;

// The values of GameRenderer's TOUCH_ constants.
constexpr int32_t kTouchDown = 0;
constexpr int32_t kTouchMove = 1;
constexpr int32_t kTouchUp = 2;
constexpr int32_t kTouchCancel = 3;

// The launcher lies in bin/, and lib/ is beside it.
std::string LibraryFile(const char* name) {
    std::string path = fs::canonical("/proc/self/exe").parent_path().parent_path() / "lib" / name;
    if (!FileExists(path)) throw std::runtime_error("cannot read " + path);
    return path;
}

Deployment ReadDeployment(const std::string& path) {
    if (path.empty()) return {};
    std::string error;
    const std::optional<Deployment> deployment = Deployment::FromJson(ReadTextFile(path).value_or(""), error);
    if (!deployment) throw std::runtime_error(path + ": " + error);
    return *deployment;
}

// The writable folder, made where it is missing.
void MakeHome(const std::string& home) {
    std::error_code error;
    fs::create_directories(home, error);
    if (!fs::is_directory(home)) throw std::runtime_error("cannot create --home " + home + ": " + error.message());
}

// What an app knows from its own build.
std::string ChannelJson(const Deployment& deployment) {
    Json::Value channel;
    channel["MainChannelId"] = deployment.mainChannelId;
    channel["SubChannelId"] = deployment.subChannelId;
    channel["ApkType"] = deployment.apkType;
    return CompactJson(channel);
}

// Before the VM, which takes a while to start.
std::unique_ptr<engine::Window> OpenWindow(const engine::WindowOptions& options) {
    std::unique_ptr<engine::Window> window = engine::Window::open(options);
    if (!window) throw std::runtime_error("no window; --headless --script FILE plays a scenario without a display");
    return window;
}

constexpr std::string_view kLuaError = "Lua Error";
// The titles of the boxes that report a fault of the game's scripts, rather than of its data or its server.
constexpr std::string_view kScriptFaults[] = {kLuaError, "Event Error"};

// Where the innermost Lua function stands, as SOURCE:LINE:, or empty. An Event Error is shown from inside the library
// call that named the event, so the script that made the call still stands on the stack.
std::string ScriptPosition() {
    lua_State* state = embedding::LuaState();
    lua_Debug frame;
    for (int level = 0; lua_getstack(state, level, &frame) != 0; ++level) {
        lua_getinfo(state, "Sl", &frame);
        if (frame.currentline > 0) return std::string(frame.short_src) + ":" + std::to_string(frame.currentline) + ":";
    }
    return "";
}

// Without the deployment's settings the server list has no address: the game asks for it in vain for seconds, and gives
// up without a word.
void ReportMissingSettings() {
    embedding::ObserveServerListRequests([said = false]() mutable {
        if (std::exchange(said, true)) return;
        std::fputs(
            "tavimor: no --config was given, so the game finds no server; --config FILE.json gives the "
            "deployment's addresses, as tavimor-server --write-config FILE.json writes them\n",
            stderr);
    });
}

// A deployment whose server list does not come, as from a stand-in server that has stopped since it wrote the file, or
// has started again on other ports: the game gives up after a few tries, and says nothing itself.
void ReportUnansweredServerList(const std::string& config, const std::string& url) {
    std::fprintf(stderr,
                 "tavimor: no server list came from %s, the gameInfoUrl of %s, so the game finds no server; --config "
                 "must give the addresses of the tavimor-server that is running, as tavimor-server --write-config "
                 "FILE.json writes them each time that it starts\n",
                 url.c_str(), config.c_str());
}

bool IsFinishing() { return engine::java::callStatic<bool>(engine::java::kActivityClass, "isFinishing"); }

}  // namespace

Device::Device(const Options& options)
    : chunks_(ChunkNames::Beside(options.app)),
      window_(OpenWindow(options.window)),
      java_(StartJava(LibraryFile("tavimor.jar"))) {
    MakeHome(options.home);
    embedding::SetMessageBoxesModal(!options.window.headless);
    ObserveMessageBoxes();
    if (options.config.empty()) ReportMissingSettings();
    const Deployment deployment = ReadDeployment(options.config);
    embedding::SetDeployment(deployment);
    ObserveGameEvents(options.config, deployment.gameInfoUrl);
    const std::string app = options.app.empty() ? "" : fs::absolute(options.app);
    CallActivity("onCreate", LibraryFile("libtavimor.so"), app, fs::absolute(options.home).string(),
                 ChannelJson(deployment), options.language);
    CallActivity("onSurfaceCreated", options.window.width, options.window.height);
}

// The game's log shows each box, but names a packed script only by its digest; the launcher's line for a Lua error or
// an event that the game lacks names its file, and gives the text in UTF-8, as the box shows it. An error that a
// library function raised, and an Event Error, say nowhere where the script called, so the line puts that position
// first, as Lua's own errors have it.
void Device::ObserveMessageBoxes() {
    embedding::ObserveMessageBoxes([this](const std::string& title, const std::string& text, std::string position) {
        if (std::ranges::find(kScriptFaults, title) == std::end(kScriptFaults)) return;
        if (position.empty() && title != kLuaError) position = ScriptPosition();
        const std::string line = chunks_.Restore(position.empty() ? text : position + " " + text);
        std::fprintf(stderr, "tavimor: %s: %s\n", title.c_str(), line.c_str());
        if (scriptFaults_.count++ == 0) scriptFaults_.first = title + ": " + line;
    });
}

// Without a config, ReportMissingSettings has said why already.
void Device::ObserveGameEvents(const std::string& config, const std::string& serverListUrl) {
    embedding::ObserveEvents([this, config, serverListUrl, said = config.empty()](
                                 std::string_view name, std::span<const std::string> arguments) mutable {
        if (name == "GED_REQUEST_SERVERADDRESS_FAILED" && !std::exchange(said, true))
            ReportUnansweredServerList(config, serverListUrl);
        if (eventObserver_) eventObserver_(name, arguments);
    });
}

void Device::Deliver(const engine::WindowEvent& event) {
    using enum engine::WindowEvent::Kind;
    const auto touch = [&](int32_t phase) { CallActivity("onTouch", phase, double{event.x}, double{event.y}); };
    switch (event.kind) {
        case TouchDown: return touch(kTouchDown);
        case TouchMove: return touch(kTouchMove);
        case TouchUp: return touch(kTouchUp);
        case TouchCancel: return touch(kTouchCancel);
        case Text: return CallActivity("onText", event.text);
        case Backspace: return CallActivity("onBackspace");
        case Hidden: return SetInBackground(true);
        case Shown: return SetInBackground(false);
        case Closed: closed_ = true; return;
    }
}

void Device::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        DeliverInput();
        CallActivity("onStep", embedding::FrameInterval());
    }
    Show();
}

void Device::RunUntil(const std::function<bool()>& done) {
    double last = SteadySeconds();
    while (!closed_ && !IsFinishing() && !done()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(last + embedding::FrameInterval() - SteadySeconds()));
        DeliverInput();
        const double now = SteadySeconds();
        CallActivity("onStep", now - std::exchange(last, now));
        Show();
    }
}

bool Device::SaveScreenshot(const std::string& path) {
    CallActivity("onDraw");
    return window_->saveScreenshot(path);
}

void Device::SetInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) != inBackground) CallActivity(inBackground ? "onPause" : "onResume");
}

void Device::DeliverInput() {
    while (const auto event = window_->poll()) Deliver(*event);
}

void Device::Show() {
    if (inBackground_) return;
    CallActivity("onDraw");
    window_->present();
}

}  // namespace tavimor::launcher
