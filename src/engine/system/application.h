#pragma once

#include <string>

namespace tavimor::engine {

// The game as the platform sees it. The JNI entry points create one and tell it of the app's life. Main thread only.
class Application {
public:
    virtual ~Application() = default;

    // Called once, when there is something to draw on.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

    // Has the Java side close the app once this frame is over.
    static void end();
    // Has the Java side open the address outside the game.
    static void openUrl(const std::string& url);
    // The app's version name, as the Java side gives it.
    static std::string versionName();
};

}  // namespace tavimor::engine
