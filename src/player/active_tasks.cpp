#include "player/active_tasks.h"

#include <algorithm>
#include <span>

#include "base/lists.h"
#include "player/requests.h"

namespace tavimor {

// The used entries are taken to come first: only as many are searched as are in use.
ActiveDegree* ActiveTasks::Find(int32_t taskId) {
    const auto unused = std::ranges::count(activeDegreeData, ActiveDegree().taskId, &ActiveDegree::taskId);
    std::span used = std::span(activeDegreeData).first(activeDegreeData.size() - unused);
    return FindBy(used, &ActiveDegree::taskId, taskId);
}

void ActiveTasks::SetActiveTaskProgress(int32_t taskId, int32_t amount) {
    ActiveDegree* task = Find(static_cast<uint8_t>(taskId));
    if (task && amount > 0) task->progress = WrappingAdd(task->progress, amount);
}

void RequestActiveTaskInfo() {
    PktCS_ReqQuestInfo request;
    request.kind = QuestKind::ActiveDegree;
    SendRequest(request);
}

}  // namespace tavimor
