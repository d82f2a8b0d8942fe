/*
 * Keeps entries sorted by priority and advances them once per update(), which sweeps out dead ones
 * first. Other methods find entries by target and key, and may be called from a callback in the
 * middle of that pass.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>

namespace tavimor::engine {

void Scheduler::scheduleUpdate(int priority, Callback callback) {
    // Skips the search for an existing key, so every call adds an entry. The target is a member
    // and lives as long as the scheduler.
    insert({&process_, {}, std::move(callback), {.priority = priority}});
}

void Scheduler::schedule(Object* target, std::string_view key, Callback callback, ScheduleOptions options) {
    for (Entry& entry : entries_) {
        if (!entry.is(target, key)) continue;
        // The callback, priority and paused flag passed in are dropped.
        entry.options.interval = options.interval;
        return;
    }
    insert({target, std::string(key), std::move(callback), options});
}

void Scheduler::insert(Entry entry) {
    // Stops at the first greater priority: a new 5 among 0, 5, 9 goes before the 9.
    const auto later = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& other) {
        return other.options.priority > entry.options.priority;
    });
    entries_.insert(later, std::move(entry));
}

void Scheduler::unschedule(const Object* target, std::string_view key) {
    for (Entry& entry : entries_) {
        if (entry.is(target, key)) entry.target = {};
    }
}

void Scheduler::unscheduleAll(const Object* target) {
    for (Entry& entry : entries_) {
        if (entry.is(target)) entry.target = {};
    }
}

bool Scheduler::isScheduled(const Object* target, std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.is(target, key); });
}

void Scheduler::setPaused(const Object* target, bool paused) {
    for (Entry& entry : entries_) {
        if (entry.is(target)) entry.options.paused = paused;
    }
}

void Scheduler::setTimeScale(float scale) {
    // At scale 0, callbacks with interval 0 still run and receive 0.
    if (std::isfinite(scale) && scale >= 0) timeScale_ = scale;
}

void Scheduler::update(float dt) {
    entries_.remove_if([](const Entry& entry) { return !entry.target.get(); });
    // Done before the pass, so whatever a callback inserts during it is still new and waits.
    for (Entry& entry : entries_) entry.isNew = false;

    const float scaled = dt * timeScale_;
    for (Entry& entry : entries_) entry.advance(scaled);
}

void Scheduler::Entry::advance(float dt) {
    const Ref<Object> held = target.get();
    if (!held || isNew || options.paused) return;
    elapsed += dt;
    // The time is reset before the call and no remainder is carried over: with interval 1 and
    // steps of 0.4, the third step passes 1.2 and counting restarts at 0.
    if (elapsed >= options.interval) callback(std::exchange(elapsed, 0.0F));
}

}  // namespace tavimor::engine
