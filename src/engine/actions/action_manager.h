#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "engine/actions/action.h"

namespace tavimor::engine {

// Holds the running actions and steps them every frame, target by target in the order of their
// first action. An action may add and remove actions, itself included, while it is stepped.
class ActionManager {
public:
    // Starts the action; one that is running already is refused. `paused` counts only for a target
    // that has no actions yet.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action, const Node* target);
    void removeAllActions(const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t countActions(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

private:
    // The actions of one target. A track that has run empty is swept before the next frame.
    struct Track {
        Node* target = nullptr;
        std::vector<Ref<Action>> actions;
        bool paused = false;

        bool holds(const Action* action) const;
    };

    Track* find(const Node* target) const;
    void stepTrack(const Track& track, float dt);

    std::list<Track> tracks_;
    std::unordered_map<const Node*, Track*> trackOfTarget_;  // only tracks with actions
    std::vector<Ref<Action>> stepping_;                      // a member so that its room is reused
};

}  // namespace tavimor::engine
