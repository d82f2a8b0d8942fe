#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

#include "engine/scene/object.h"

namespace tavimor {

// Blocking work for the pool. It is set up and read on the main thread, but never while it is queued or running.
class CThreadRequest {
public:
    using Callback = std::function<void()>;

    CThreadRequest();
    virtual ~CThreadRequest() = default;

    int32_t GetID() const { return id_; }
    // One of the two is called on the main thread, in the first frame after the work has ended.
    void SetFinishCallBack(Callback callback) { onFinished_ = std::move(callback); }
    void SetFailedCallBack(Callback callback) { onFailed_ = std::move(callback); }

    virtual bool IsRequestSucceed() const = 0;

private:
    friend class CThreadPool;

    // These two run on the worker thread, one after the other.
    virtual void OnProcess() = 0;
    virtual void OnFinish() {}

    int32_t id_;
    Callback onFinished_;
    Callback onFailed_;
};

// Runs requests on one worker thread, in the order in which they were queued. Lives as long as the process; called on
// the main thread only.
class CThreadPool : private engine::Object {
public:
    static CThreadPool* shared();

    // Holds the request until its callback has returned. A callback may queue its own request again.
    void AddRequest(std::shared_ptr<CThreadRequest> request);
    bool IsIdle() const { return !current_ && queue_.empty(); }

private:
    CThreadPool();

    void update();
    void ThreadRun();

    std::deque<std::shared_ptr<CThreadRequest>> queue_;
    std::shared_ptr<CThreadRequest> current_;  // The worker's while it is working.
    std::atomic<bool> working_ = false;
};

}  // namespace tavimor
