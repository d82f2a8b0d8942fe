#pragma once

#include <jni.h>

#include <functional>
#include <memory>

#include "engine/backend/window.h"
#include "launcher/chunk_names.h"
#include "launcher/options.h"

namespace tavimor::launcher {

// The desktop in a phone's place: a window and a Java VM, with the game loaded in it. Single-threaded.
class Device {
public:
    // Throws std::runtime_error when there is no window or no VM to be had.
    explicit Device(const Options& options);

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

private:
    void SetInBackground(bool inBackground);
    void DeliverInput();
    void Show();

    ChunkNames chunks_;
    std::unique_ptr<engine::Window> window_;
    JNIEnv* java_;
    bool closed_ = false;
    bool inBackground_ = false;
};

}  // namespace tavimor::launcher
