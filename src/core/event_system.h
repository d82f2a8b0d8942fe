// Queues raised events and, once per frame, delivers them in order to the handlers registered for
// them. Code that only raises events needs just core/events.h.
// Lives as long as the process; main thread only.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/events.h"

namespace tavimor {

// One raised event.
struct sCommand {
    GameEvent id;
    std::string_view name;  // points at static text
    EventArguments arguments;

    bool operator==(const sCommand&) const = default;
};

using HANDLE_COMMAND_FUNC = void (*)(const sCommand& command, int param);

class CGameEventSystem {
public:
    using Observer = std::function<void(const sCommand&)>;

    static constexpr int kNoEvent = -1;

    static CGameEventSystem* SharedManager();

    // No event is known before this: those raised earlier are lost.
    void Init();
    void update(float dt);

    // An event equal to one in the queue, even one already delivered in the running pass, is
    // dropped. An unknown id is ignored; an unknown name is reported in a message box.
    void PushCommand(int id, EventArguments arguments = {});
    void PushCommand(std::string_view name, EventArguments arguments = {});
    // Delivers at once, past the queue.
    void ProcessDirectCommand(int id);
    void ClearAllCommand() { queue_.clear(); }

    // Handlers stay for good, and one that is registered twice runs twice.
    void CommandHandleRegister(std::string_view name, HANDLE_COMMAND_FUNC handler, int param);
    // For tools and tests: sees every event that is dispatched, before its handlers, if any.
    void SetObserver(Observer observer) { observer_ = std::move(observer); }

    // The event being dispatched; null outside a dispatch.
    const sCommand* GetUICommand() const { return current_; }
    int GetEventIDByName(std::string_view name) const;

    // A group holds one pending event: arming it again replaces the event and the time.
    void AddDelayGroupCommand(std::string_view group, float delay, std::string_view name,
                              EventArguments arguments = {});
    void ClearDelayGroupCommand(std::string_view group);

private:
    struct CommandFuncHandle {
        HANDLE_COMMAND_FUNC function;
        int param;
    };

    struct sCommandData {
        std::string_view name;
        std::vector<CommandFuncHandle> handlers;
    };

    struct sDelayCommand {
        std::string group;
        int id;
        float secondsLeft;
        EventArguments arguments;
    };

    int FindOrReport(std::string_view name) const;
    void UpdateDelayCommand(float dt);
    void ProcessAllCommand();
    void Deliver(const sCommand& command);

    std::map<std::string_view, int> idsByName_;
    std::map<int, sCommandData> events_;
    std::deque<sCommand> queue_;
    std::vector<sDelayCommand> delayed_;
    const sCommand* current_ = nullptr;
    Observer observer_;
};

}  // namespace tavimor
