/*
 * Passes queued requests one at a time to a detached worker thread and brings each outcome back to
 * the main thread. update, run each frame, fills current_ and raises working_; the worker lowers
 * it when the work has ended, and the next update runs the callback and starts the following
 * request. While working_ is up, update leaves current_ alone.
 */
#include "resources/thread_pool.h"

#include <thread>

#include "base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

namespace tavimor {
namespace {

engine::Scheduler& Frames() { return engine::Director::shared().scheduler(); }

}  // namespace

CThreadRequest::CThreadRequest() {
    static int32_t lastId = 0;
    id_ = ++lastId;
}

CThreadPool* CThreadPool::shared() {
    static auto* const pool = new CThreadPool;
    return pool;
}

CThreadPool::CThreadPool() {
    std::thread([this] { ThreadRun(); }).detach();
}

void CThreadPool::AddRequest(std::shared_ptr<CThreadRequest> request) {
    queue_.push_back(std::move(request));
    // At every request rather than once, as the frames may have been made anew since (tests make them so).
    Frames().schedule(this, "update", [this](float) { update(); }, {.priority = 0});
    Frames().resumeTarget(this);
}

void CThreadPool::update() {
    if (working_) return;
    if (const std::shared_ptr<CThreadRequest> done = std::exchange(current_, nullptr)) {
        // A copy, because a callback may replace itself.
        if (const auto callback = done->IsRequestSucceed() ? done->onFinished_ : done->onFailed_) callback();
    }
    // Saves the per-frame call until AddRequest resumes it.
    if (queue_.empty()) return Frames().pauseTarget(this);

    current_ = std::move(queue_.front());
    queue_.pop_front();
    // Raised after current_ is filled, because the worker dereferences it as soon as it sees true.
    working_ = true;
    working_.notify_one();
}

void CThreadPool::ThreadRun() {
    for (;; working_ = false) {
        working_.wait(false);
        try {
            current_->OnProcess();
            current_->OnFinish();
        } catch (const std::exception& error) {
            LogError("Request {} failed: {}", current_->GetID(), error.what());
        }
    }
}

}  // namespace tavimor
