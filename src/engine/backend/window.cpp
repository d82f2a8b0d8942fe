/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's input into touch, text and
 * window events. Window::open starts video, creates the window and then the context; a failure at
 * any step ends in one log line and null. Window::poll translates one SDL event at a time and
 * queues the results, because a wheel turn becomes a whole drag.
 */
#include "engine/backend/window.h"

#include <SDL.h>

#include <cmath>
#include <string_view>

#include "base/log.h"
#include "engine/backend/image_codec.h"
#include "engine/render/renderer.h"

namespace tavimor::engine {
namespace {

using Kind = WindowEvent::Kind;

// Pixels of drag for one notch of the wheel.
constexpr float kWheelNotchPixels = 48;
// A finger's last step that leaves a list less than a pixel or two to glide.
constexpr float kRestingStep = 0.5f;

bool startVideo(bool headless) {
    // Signals belong to the process, and a first click on an unfocused window is a touch like any other.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The hints are set before the video system starts, which is when SDL picks its driver.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // The override priority beats a driver chosen through the environment.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!headless && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Starting video succeeded, so SDL has no error of its own for this case; Window::open
        // logs this text.
        SDL_SetError("there is no display");
        return false;
    }

    // SDL applies these when it creates the window and the context, so they must be set before
    // either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    return true;
}

WindowEvent touchAt(Kind kind, int x, int y) { return {kind, static_cast<float>(x), static_cast<float>(y)}; }

// A wheel turned while the button is down would make a second finger out of the first.
std::vector<WindowEvent> translateWheel(const SDL_MouseWheelEvent& wheel) {
    if (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) return {};
    // A flipped wheel, as with natural scrolling, reports the opposite sign; undoing it keeps
    // positive away from the user.
    const float notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
    return wheelDrag(static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY), notches);
}

std::optional<WindowEvent> translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return touchAt(event.button.state ? Kind::TouchDown : Kind::TouchUp, event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            // A finger that is not down cannot move, so plain hovering yields no event.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            return touchAt(Kind::TouchMove, event.motion.x, event.motion.y);
        case SDL_TEXTINPUT: return WindowEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_KEYDOWN:
            // Backspace and Return do not arrive as text input, so they are taken from the key
            // press.
            if (event.key.keysym.sym == SDLK_BACKSPACE) return WindowEvent{Kind::Backspace};
            if (event.key.keysym.sym == SDLK_RETURN) return WindowEvent{.kind = Kind::Text, .text = "\n"};
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return WindowEvent{Kind::Hidden};
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) return WindowEvent{Kind::Shown};
            break;
        case SDL_QUIT: return WindowEvent{Kind::Closed};
    }
    return std::nullopt;
}

}  // namespace

// One notch at y = 100 ends at 148: the moves go to 124, 136, 142, 145, 146.5, 147.25 and 147.625,
// and the last one covers the remaining 0.375 to land on 148 exactly. A negative turn runs the
// same way upwards.
std::vector<WindowEvent> wheelDrag(float x, float y, float notches) {
    if (notches == 0) return {};
    const float end = y + notches * kWheelNotchPixels;
    std::vector<WindowEvent> drag{{Kind::TouchDown, x, y}};
    // Each move goes half the way that is left, as a finger slows down.
    for (float left = end - y; std::abs(left) > kRestingStep; left /= 2) {
        drag.push_back({Kind::TouchMove, x, end - left / 2});
    }
    drag.push_back({Kind::TouchMove, x, end});
    // Lifted, it could tap a button under the pointer; taken away, it taps nothing.
    drag.push_back({Kind::TouchCancel, x, end});
    return drag;
}

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    if (startVideo(options.headless)) {
        // The Window is made only after video has started, because its destructor shuts video down
        // once. From here on, a failure cleans up through that destructor.
        std::unique_ptr<Window> window(new Window(options));
        window->window_ = SDL_CreateWindow("Tavimor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                           options.height, SDL_WINDOW_OPENGL);
        if (window->window_ && window->recreateContext()) return window;
    }
    LogError("Cannot open a window: {}", SDL_GetError());
    return nullptr;
}

Window::~Window() {
    // The context goes before its window, and both before the video system they depend on.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<WindowEvent> Window::poll() {
    // SDL is asked only while the queue is empty, so a drag is handed out whole before later
    // input. Events that translate to nothing are skipped within the same call.
    for (SDL_Event event; pending_.empty() && SDL_PollEvent(&event);) {
        if (event.type == SDL_MOUSEWHEEL) {
            for (WindowEvent& touch : translateWheel(event.wheel)) pending_.push_back(std::move(touch));
        } else if (auto translated = translate(event)) {
            pending_.push_back(std::move(*translated));
        }
    }
    if (pending_.empty()) return std::nullopt;
    WindowEvent next = std::move(pending_.front());
    pending_.pop_front();
    return next;
}

void Window::present() { SDL_GL_SwapWindow(window_); }

bool Window::recreateContext() {
    // Textures, shaders and buffers of the old context are lost, so the caller must create them
    // again. If no new context can be made, context_ is null and the destructor skips it.
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
    // The frame loop keeps the pace itself.
    if (context_) SDL_GL_SetSwapInterval(0);
    return context_ != nullptr;
}

bool Window::saveScreenshot(const std::string& path) const {
    // Reads the current context at the size the window was opened with; the window is not created
    // resizable.
    return writePng(path, readFramebuffer(options_.width, options_.height));
}

}  // namespace tavimor::engine
