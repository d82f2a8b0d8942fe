/*
 * Keeps a track of actions for each target and steps the tracks on update, while letting actions
 * change them from inside a step. The list owns the tracks and the map finds the one in use, so a
 * track that runs empty leaves the map at once but stays in the list, where stepTrack may still be
 * using it. Targets are plain pointers between frames, so a node's actions must be removed before
 * it dies.
 */
#include "engine/actions/action_manager.h"

#include <algorithm>

namespace tavimor::engine {

bool ActionManager::Track::holds(const Action* action) const {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

ActionManager::Track* ActionManager::find(const Node* target) const {
    const auto found = trackOfTarget_.find(target);
    return found == trackOfTarget_.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target || action->getTarget()) return;
    Track*& track = trackOfTarget_[target];
    // A list does not move its elements, so the map's pointers stay valid as tracks are added.
    if (!track) track = &tracks_.emplace_back(Track{target, {}, paused});
    track->actions.emplace_back(action);
    action->start(target);
}

void ActionManager::removeAction(Action* action, const Node* target) {
    Track* track = find(target);
    if (!track || !track->holds(action)) return;
    // The track may hold the last reference, and stop still needs the action.
    const Ref<Action> held = action;
    std::erase(track->actions, action);
    if (track->actions.empty()) trackOfTarget_.erase(target);
    action->stop();
}

void ActionManager::removeAllActions(const Node* target) {
    Track* track = find(target);
    if (!track) return;
    trackOfTarget_.erase(target);
    // Moved out first, so that a stop that calls back into the manager cannot disturb this loop.
    for (const Ref<Action>& action : std::exchange(track->actions, {})) action->stop();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Track* track = find(target);
    if (!track) return nullptr;
    for (const Ref<Action>& action : track->actions) {
        if (action->getTag() == tag) return action;
    }
    return nullptr;
}

size_t ActionManager::countActions(const Node* target) const {
    const Track* track = find(target);
    return track ? track->actions.size() : 0;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Track* track = find(target)) track->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Track* track = find(target)) track->paused = false;
}

void ActionManager::update(float dt) {
    tracks_.remove_if([](const Track& track) { return track.actions.empty(); });
    // Tracks that are added meanwhile wait for the next frame.
    auto track = tracks_.begin();
    for (size_t left = tracks_.size(); left > 0; --left, ++track) {
        if (!track->actions.empty()) stepTrack(*track, dt);
    }
}

void ActionManager::stepTrack(const Track& track, float dt) {
    const Ref<Node> target = track.target;
    // Steps a copy, since a step may change track.actions. Those removed meanwhile fail the holds
    // test, and those added wait for the next update.
    stepping_ = track.actions;
    for (const Ref<Action>& action : stepping_) {
        if (track.paused || !track.holds(action)) continue;
        action->step(dt);
        if (track.holds(action) && action->isDone()) removeAction(action, target);
    }
    stepping_.clear();
}

}  // namespace tavimor::engine
