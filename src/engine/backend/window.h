#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace tavimor::engine {

struct WindowOptions {
    int width = 640;
    int height = 960;
    // A drawing surface with no window, for machines without a display.
    bool headless = false;
};

// What the user did, in a phone's terms: the left mouse button is a finger, and a turn of the wheel a short drag.
struct WindowEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, Text, Backspace, Hidden, Shown, Closed };

    Kind kind;
    // Window pixels from the top left.
    float x = 0;
    float y = 0;
    // UTF-8.
    std::string text;
};

// A turn of the mouse wheel by `notches`, positive away from the user, with the pointer at (x, y): the drag that
// scrolls a list as far. The finger comes down at the pointer, eases to a stop and is taken away, so that it taps
// nothing and leaves a list next to no speed to glide on.
std::vector<WindowEvent> wheelDrag(float x, float y, float notches);

// A desktop window with an OpenGL ES 2 context, current on the thread that opened it for as long as the window lives.
class Window {
public:
    // Null, and logged, when there is no display or no GL driver. Unless headless, a video driver that shows nothing,
    // as SDL picks one when there is no display, counts as none.
    static std::unique_ptr<Window> open(const WindowOptions& options);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The next event, if one waits.
    std::optional<WindowEvent> poll();
    // Shows what was drawn.
    void present();

    // Throws the context away with all that it holds and makes a new one, as a phone does to an app in the background.
    bool recreateContext();

    // Writes what was drawn since the last present() as a PNG file.
    bool saveScreenshot(const std::string& path) const;

private:
    explicit Window(const WindowOptions& options) : options_(options) {}

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    // What one SDL event became, beyond the first that poll() returned.
    std::deque<WindowEvent> pending_;
};

}  // namespace tavimor::engine
