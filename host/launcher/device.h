#pragma once

#include <jni.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/backend/window.h"
#include "launcher/chunk_names.h"
#include "launcher/options.h"

namespace tavimor::launcher {

// The desktop in a phone's place: a window and a Java VM, with the game loaded in it. Single-threaded.
class Device {
public:
    using EventObserver = std::function<void(std::string_view name, std::span<const std::string> arguments)>;

    // Throws std::runtime_error when there is no window or no VM to be had.
    explicit Device(const Options& options);
    // The game's observers hold on to the device.
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Hands the game something that the user did.
    void Deliver(const engine::WindowEvent& event);

    // Frames of the game's own length, as fast as they go. Only the last is drawn.
    void RunFrames(int count);
    // Frames in real time, until the condition holds or the window is closed.
    void RunUntil(const std::function<bool()>& done);

    bool SaveScreenshot(const std::string& path);
    JNIEnv* Java() const { return java_; }
    // The files that the app's packed scripts came from.
    const ChunkNames& Chunks() const { return chunks_; }

    // Sees every event that is dispatched, listened to or not.
    void ObserveEvents(EventObserver observer) { eventObserver_ = std::move(observer); }

    // The boxes that reported a fault of the game's scripts since ForgetScriptFaults: how many, and the launcher's line
    // for the first, as "Lua Error: scripts/NAME.lua:LINE: text".
    struct ScriptFaults {
        int count = 0;
        std::string first;
    };
    const ScriptFaults& UnexaminedScriptFaults() const { return scriptFaults_; }
    void ForgetScriptFaults() { scriptFaults_ = {}; }

private:
    void SetInBackground(bool inBackground);
    void DeliverInput();
    void Show();
    void ObserveMessageBoxes();
    void ObserveGameEvents(const std::string& config, const std::string& serverListUrl);

    ChunkNames chunks_;
    std::unique_ptr<engine::Window> window_;
    JNIEnv* java_;
    bool closed_ = false;
    bool inBackground_ = false;
    EventObserver eventObserver_;
    ScriptFaults scriptFaults_;
};

}  // namespace tavimor::launcher
