#pragma once

#include <functional>
#include <limits>
#include <list>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace tavimor::engine {

struct ScheduleOptions {
    // Lower runs earlier; equal ones run in the order in which they were scheduled.
    int priority = std::numeric_limits<int>::max();
    // Seconds between calls; 0 is every frame.
    float interval = 0;
    bool paused = false;
};

// Runs callbacks once per frame or at an interval, and hands them the scaled time since their last
// call. A callback may change the schedule; what it adds first runs in the next frame.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // Every frame for the rest of the process.
    void scheduleUpdate(int priority, Callback callback);
    // Until it is unscheduled or the target dies. The target is kept alive during each call.
    // A key that is already scheduled on the target only takes the new interval.
    void schedule(Object* target, std::string_view key, Callback callback, ScheduleOptions options = {});
    void unschedule(const Object* target, std::string_view key);
    void unscheduleAll(const Object* target);
    bool isScheduled(const Object* target, std::string_view key) const;

    void pauseTarget(const Object* target) { setPaused(target, true); }
    void resumeTarget(const Object* target) { setPaused(target, false); }

    float getTimeScale() const { return timeScale_; }
    // A scale that is negative or not finite is ignored.
    void setTimeScale(float scale);

    void update(float dt);

private:
    struct Entry {
        WeakRef<Object> target;
        std::string key;
        Callback callback;
        ScheduleOptions options;
        float elapsed = 0;
        bool isNew = true;

        bool is(const Object* object) const { return object && target.get() == object; }
        bool is(const Object* object, std::string_view name) const { return is(object) && key == name; }
        void advance(float dt);
    };

    void insert(Entry entry);
    void setPaused(const Object* target, bool paused);

    // An unscheduled entry loses its target and is swept before the next frame, so that a callback
    // is never destroyed while it runs.
    std::list<Entry> entries_;
    Object process_;  // the target of callbacks that have none
    float timeScale_ = 1;
};

}  // namespace tavimor::engine
