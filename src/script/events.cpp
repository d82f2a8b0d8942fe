#include "core/event_system.h"
#include "engine/lua/object_class.h"
#include "net/network_manager.h"
#include "ui/window.h"
#include "windows/window_manager.h"

// Listening to events, reading their arguments, and raising them.
namespace tavimor {
namespace {

constexpr int kMaxEventArguments = 10;

CGameEventSystem& Events() { return *CGameEventSystem::SharedManager(); }

// Up to the first that is nil, absent or no text.
EventArguments TextsOf(const lua::Rest& rest) {
    EventArguments texts;
    while (CountOf(texts) < kMaxEventArguments) {
        std::optional<std::string> text = rest.find<std::string>(CountOf(texts));
        if (!text) break;
        texts.push_back(std::move(*text));
    }
    return texts;
}

void UICommandRegister(CUIInterface& window, std::string_view event) {
    Events().CommandHandleRegister(event, CUIWindowManager::OnUIWindowEvent, window.getTag());
}

// Nothing outside the delivery of an event.
std::optional<std::string_view> GetEventParam(int index) {
    const sCommand* command = Events().GetUICommand();
    const std::string* argument = command ? ElementAt(command->arguments, index) : nullptr;
    if (!argument) return std::nullopt;
    return *argument;
}

// A number, which scripts compare with 1.
int HasEventParam(int index) { return GetEventParam(index) ? 1 : 0; }

void PushEvent(std::string_view event, lua::Rest arguments) { Events().PushCommand(event, TextsOf(arguments)); }

void AddDelayGroupCommand(std::string_view group, float delay, std::string_view event, lua::Rest arguments) {
    Events().AddDelayGroupCommand(group, delay, event, TextsOf(arguments));
}

void SetAckFinishEvent(std::string_view event) {
    const auto id = static_cast<GameEvent>(Events().GetEventIDByName(event));
    CNetworkManager::SharedManager()->Awaited().SetAckFinishEvent(id);
}

}  // namespace

void RegisterEventFunctions(ScriptClass& global) {
    global.def<UICommandRegister>("UICommandRegister", "window, event");
    global.def<GetEventParam>("GetEventParam", "index -> text");
    global.def<HasEventParam>("HasEventParam", "index -> hasParam");
    global.def<PushEvent>("PushEvent", "event, arguments");
    global.def<SetAckFinishEvent>("SetAckFinishEvent", "event");
    global.def<AddDelayGroupCommand>("AddDelayGroupCommand", "group, delay, event, arguments");
    global.def("ClearDelayGroupCommand", "group",
               [](std::string_view group) { Events().ClearDelayGroupCommand(group); });
}

}  // namespace tavimor
