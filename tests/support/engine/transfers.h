#pragma once

#include <thread>

#include "engine/scene/director.h"
#include "resources/thread_pool.h"

namespace tavimor::test {

// Runs frames, in which no time passes, until every queued transfer has been delivered.
inline void FinishTransfers() {
    while (!CThreadPool::shared()->IsIdle()) {
        engine::Director::shared().step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // Leaves the core to the worker.
    }
}

}  // namespace tavimor::test
