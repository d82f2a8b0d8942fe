/*
 * Events enter the queue through PushCommand, by id or by name, or from a delay group whose time
 * has run out. They leave it in update, which shows each to the observer and then calls its
 * handlers in the order they were registered. Delays are counted down before the queue is walked,
 * so an event that falls due is delivered in the same update. Init must run before events are
 * raised or handlers registered, since both look the event up in the maps it fills.
 */
#include "core/event_system.h"

#include <algorithm>

#include "engine/system/message_box.h"

namespace tavimor {
namespace {

constexpr size_t kMaxFloatLength = 31;
constexpr size_t kMaxReportLength = 127;

}  // namespace

// 1.5 gives "1.500000". A positive value with more than 24 digits before the point loses decimals
// to the cut, and one with more than 31 loses whole digits too.
std::string FloatArgument(float value) { return std::to_string(value).substr(0, kMaxFloatLength); }

void RaiseEventWithTexts(GameEvent event, EventArguments arguments) {
    CGameEventSystem::SharedManager()->PushCommand(event, std::move(arguments));
}

CGameEventSystem* CGameEventSystem::SharedManager() {
    static auto* const instance = new CGameEventSystem;
    return instance;
}

void CGameEventSystem::Init() {
    for (const EventInfo& event : AllEvents()) {
        idsByName_.emplace(event.name, event.id);
        events_[event.id].name = event.name;
    }
}

void CGameEventSystem::update(float dt) {
    UpdateDelayCommand(dt);
    ProcessAllCommand();
}

void CGameEventSystem::PushCommand(int id, EventArguments arguments) {
    const auto event = events_.find(id);
    if (event == events_.end()) return;
    sCommand command{static_cast<GameEvent>(id), event->second.name, std::move(arguments)};
    if (std::find(queue_.begin(), queue_.end(), command) == queue_.end()) queue_.push_back(std::move(command));
}

void CGameEventSystem::PushCommand(std::string_view name, EventArguments arguments) {
    PushCommand(FindOrReport(name), std::move(arguments));
}

void CGameEventSystem::ProcessDirectCommand(int id) {
    if (const auto event = events_.find(id); event != events_.end())
        Deliver({static_cast<GameEvent>(id), event->second.name, {}});
}

void CGameEventSystem::CommandHandleRegister(std::string_view name, HANDLE_COMMAND_FUNC handler, int param) {
    if (!handler) return;
    // The check keeps operator[] from adding an entry under kNoEvent, with which PushCommand would
    // accept unknown names.
    if (const int id = FindOrReport(name); id != kNoEvent) events_[id].handlers.push_back({handler, param});
}

int CGameEventSystem::GetEventIDByName(std::string_view name) const {
    const auto found = idsByName_.find(name);
    return found == idsByName_.end() ? kNoEvent : found->second;
}

// An unknown name is stored as kNoEvent without a report, and PushCommand ignores it when the time
// is up.
void CGameEventSystem::AddDelayGroupCommand(std::string_view group, float delay, std::string_view name,
                                            EventArguments arguments) {
    auto slot = std::find_if(delayed_.begin(), delayed_.end(),
                             [&](const sDelayCommand& armed) { return armed.group == group; });
    // Adding can move the elements, so slot is taken anew from the result.
    if (slot == delayed_.end()) slot = delayed_.emplace(slot);
    *slot = {std::string(group), GetEventIDByName(name), delay, std::move(arguments)};
}

void CGameEventSystem::ClearDelayGroupCommand(std::string_view group) {
    std::erase_if(delayed_, [&](const sDelayCommand& armed) { return armed.group == group; });
}

int CGameEventSystem::FindOrReport(std::string_view name) const {
    const int id = GetEventIDByName(name);
    if (id == kNoEvent) {
        const std::string report = "Event '" + std::string(name) + "' Not Found!";
        engine::showMessageBox(report.substr(0, kMaxReportLength), "Event Error");
    }
    return id;
}

void CGameEventSystem::UpdateDelayCommand(float dt) {
    for (sDelayCommand& armed : delayed_) {
        armed.secondsLeft -= dt;
        // With a delay of 0.5 and frames of 0.2 the rest goes 0.3, 0.1, -0.1, so the third update
        // queues the event. Pushing calls no handler, so delayed_ stays unchanged until the loop
        // is over.
        if (armed.secondsLeft <= 0) PushCommand(armed.id, std::move(armed.arguments));
    }
    std::erase_if(delayed_, [](const sDelayCommand& armed) { return armed.secondsLeft <= 0; });
}

// By index and on a copy, because handlers change the queue while it is walked.
void CGameEventSystem::ProcessAllCommand() {
    // The size is read anew each turn, so events that handlers raise are delivered in this same
    // pass. Two handlers that raise each other's event with unchanged arguments still come to an
    // end, because delivered events stay in the queue and block their equals.
    for (size_t i = 0; i < queue_.size(); ++i) {
        const sCommand command = queue_[i];
        current_ = &command;
        Deliver(command);
        current_ = nullptr;
    }
    queue_.clear();
}

// By index, so that a handler registered on the way is called too.
void CGameEventSystem::Deliver(const sCommand& command) {
    if (observer_) observer_(command);
    const auto& handlers = events_[command.id].handlers;
    for (size_t i = 0; i < handlers.size(); ++i) handlers[i].function(command, handlers[i].param);
}

}  // namespace tavimor
