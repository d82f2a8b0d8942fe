/*
 * Keeps callbacks tied to weakly held observers and runs those whose name matches a post. An
 * observer added twice is called twice.
 */
#include "engine/scene/notification_center.h"

namespace tavimor::engine {

void NotificationCenter::addObserver(Object* observer, std::string_view name, std::function<void()> callback) {
    std::erase_if(subscriptions_, [](const Subscription& each) { return !each.observer.get(); });
    subscriptions_.push_back({observer, std::string(name), std::move(callback)});
}

void NotificationCenter::postNotification(std::string_view name) {
    // The copy lets callbacks add observers, who first hear the next post.
    for (const Subscription& subscription : std::vector(subscriptions_)) {
        // Holds the observer through its callback.
        const Ref<Object> observer = subscription.observer.get();
        if (observer && subscription.name == name) subscription.callback();
    }
}

}  // namespace tavimor::engine
