#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace tavimor::engine {

// Posted once the drawing state has been rebuilt after the loss of the GL context.
constexpr std::string_view kContextRestoredNotification = "gl_context_restored";

// Tells observers of named happenings. An observer is forgotten when it dies.
class NotificationCenter {
public:
    void addObserver(Object* observer, std::string_view name, std::function<void()> callback);
    void postNotification(std::string_view name);

private:
    struct Subscription {
        WeakRef<Object> observer;
        std::string name;
        std::function<void()> callback;
    };

    std::vector<Subscription> subscriptions_;
};

}  // namespace tavimor::engine
