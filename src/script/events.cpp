/*
 * Connects the scripts to the game's event system. UICommandRegister ties a window to an event
 * name, PushEvent and AddDelayGroupCommand raise events with text arguments, and GetEventParam
 * reads those arguments while the event is being delivered. SetAckFinishEvent instead leaves an
 * event with the network manager, to be raised when the awaited answers are in.
 */
#include "core/event_system.h"
#include "engine/lua/object_class.h"
#include "net/network_manager.h"
#include "ui/window.h"
#include "windows/window_manager.h"

// Listening to events, reading their arguments, and raising them.
namespace tavimor {
namespace {

// Applies to both ways of raising an event with arguments, as each goes through TextsOf; an
// eleventh argument is dropped without notice.
constexpr int kMaxEventArguments = 10;

CGameEventSystem& Events() { return *CGameEventSystem::SharedManager(); }

// Up to the first that is nil, absent or no text.
EventArguments TextsOf(const lua::Rest& rest) {
    EventArguments texts;
    while (CountOf(texts) < kMaxEventArguments) {
        // The number of texts so far is also the index of the next argument, so the texts keep the
        // places that GetEventParam counts. The arguments "a", nil, "b" give only "a".
        std::optional<std::string> text = rest.find<std::string>(CountOf(texts));
        if (!text) break;
        texts.push_back(std::move(*text));
    }
    return texts;
}

void UICommandRegister(CUIInterface& window, std::string_view event) {
    // The window is registered by its tag, not by its address, and the shared handler receives the
    // event for it.
    Events().CommandHandleRegister(event, CUIWindowManager::OnUIWindowEvent, window.getTag());
}

// Nothing outside the delivery of an event.
std::optional<std::string_view> GetEventParam(int index) {
    // There is a current command only during delivery, so the pointer has to be tested before its
    // arguments are read.
    const sCommand* command = Events().GetUICommand();
    const std::string* argument = command ? ElementAt(command->arguments, index) : nullptr;
    if (!argument) return std::nullopt;
    // The view points into the command's own text and copies nothing, so it must be used before
    // that command is gone. An empty text still counts as an argument, for HasEventParam too.
    return *argument;
}

// A number, which scripts compare with 1.
int HasEventParam(int index) { return GetEventParam(index) ? 1 : 0; }

void PushEvent(std::string_view event, lua::Rest arguments) { Events().PushCommand(event, TextsOf(arguments)); }

void AddDelayGroupCommand(std::string_view group, float delay, std::string_view event, lua::Rest arguments) {
    Events().AddDelayGroupCommand(group, delay, event, TextsOf(arguments));
}

void SetAckFinishEvent(std::string_view event) {
    // The network manager keeps an event id, not a name, so the name is resolved here, when the
    // event is armed.
    const auto id = static_cast<GameEvent>(Events().GetEventIDByName(event));
    CNetworkManager::SharedManager()->Awaited().SetAckFinishEvent(id);
}

}  // namespace

void RegisterEventFunctions(ScriptClass& global) {
    global.def<UICommandRegister>("UICommandRegister", "window, event")
        .describe(
            "Has the window's script function NAME_OnEvent(event) run, with its module's name for NAME, each "
            "time the event is raised; each call adds one more run, and an unknown event shows \"Event "
            "'name' Not Found!\" and registers nothing.");
    global.def<GetEventParam>("GetEventParam", "index -> text")
        .describe(
            "The text at that index, counted from 0, of the arguments of the event being delivered; only "
            "inside an _OnEvent function.");
    global.def<HasEventParam>("HasEventParam", "index -> hasParam")
        .describe(
            "The number 1 when the event being delivered has an argument at that index, else 0 (also outside "
            "an _OnEvent function); compare it with 1, as 0 is true in Lua.");
    global.def<PushEvent>("PushEvent", "event, arguments...")
        .describe(
            "Raises the event by its name, with up to 10 argument texts (numbers become texts) up to the "
            "first nil; the windows hear it in the events step of this frame or the next. One that is still "
            "queued with the same arguments is not queued again, and an unknown name shows \"Event 'name' "
            "Not Found!\".");
    global.def<SetAckFinishEvent>("SetAckFinishEvent", "event")
        .describe(
            "Raises the event, with no arguments, once the last awaited answer of the requests under way has "
            "come, just before GED_CONNECT_SUCCEED; it is then forgotten. Call it after the request: while no "
            "answer is awaited it arms nothing, and a later call replaces an armed event.");
    global.def<AddDelayGroupCommand>("AddDelayGroupCommand", "group, delay, event, arguments...")
        .describe(
            "Raises the event with up to 10 argument texts after delay seconds; a group holds one such event, "
            "so a second call for the group replaces its event, arguments and remaining time.");
    global
        .def("ClearDelayGroupCommand", "group", [](std::string_view group) { Events().ClearDelayGroupCommand(group); })
        .describe("Drops the group's event that AddDelayGroupCommand is holding, if any.");
}

}  // namespace tavimor
