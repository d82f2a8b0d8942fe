#include "launcher/device.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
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

// The game's log shows each box, but names a packed script only by its digest; this line names its file, and gives
// the text in UTF-8, as the box shows it. An error that a library function raised says nowhere where the script
// called it, so the line puts that position first, as Lua's own errors have it.
void ReportLuaErrors(const ChunkNames& chunks) {
    embedding::ObserveMessageBoxes(
        [chunks](const std::string& title, const std::string& text, const std::string& position) {
            if (title != "Lua Error") return;
            const std::string line = position.empty() ? text : position + " " + text;
            std::fprintf(stderr, "tavimor: Lua Error: %s\n", chunks.Restore(line).c_str());
        });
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

bool IsFinishing() { return engine::java::callStatic<bool>(engine::java::kActivityClass, "isFinishing"); }

}  // namespace

Device::Device(const Options& options)
    : chunks_(ChunkNames::Beside(options.app)),
      window_(OpenWindow(options.window)),
      java_(StartJava(LibraryFile("tavimor.jar"))) {
    if (!CreateFolders(options.home)) throw std::runtime_error("cannot create " + options.home);
    embedding::SetMessageBoxesModal(!options.window.headless);
    ReportLuaErrors(chunks_);
    if (options.config.empty()) ReportMissingSettings();
    const Deployment deployment = ReadDeployment(options.config);
    embedding::SetDeployment(deployment);
    const std::string app = options.app.empty() ? "" : fs::absolute(options.app);
    CallActivity("onCreate", LibraryFile("libtavimor.so"), app, fs::absolute(options.home).string(),
                 ChannelJson(deployment));
    CallActivity("onSurfaceCreated", options.window.width, options.window.height);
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
