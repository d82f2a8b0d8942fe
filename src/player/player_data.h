#pragma once

#include <concepts>
#include <memory>
#include <new>
#include <vector>

// The model of the logged-in player: one component per feature, each in a file of its own and reached by its type.
//
//     Player<Stamina>().recoverTime = 360;
//
// A new component needs no mention anywhere else. All of them last as long as the process; main thread only.
namespace tavimor {

// A component is created when it is first used, so its member initialisers must give the state after a reset.
class PlayerComponent {
public:
    virtual ~PlayerComponent() = default;

    // Runs at every login and on each return to the login screen. What it leaves alone stays on show until the next
    // answer replaces it.
    virtual void Reset() {}
};

class CPlayerData {
public:
    static CPlayerData* SharedData();

    void ResetData();
    // Gives every component the state that it has when it is made, in its place, as tests need between them.
    void RenewData();

private:
    template <std::derived_from<PlayerComponent> Component>
    friend Component& Player();

    struct Adopted {
        std::unique_ptr<PlayerComponent> component;
        void (*renew)(PlayerComponent&);
    };

    PlayerComponent& Adopt(PlayerComponent* component, void (*renew)(PlayerComponent&));

    std::vector<Adopted> components_;
};

template <std::derived_from<PlayerComponent> Component>
Component& Player() {
    constexpr auto renew = [](PlayerComponent& adopted) {
        auto& component = static_cast<Component&>(adopted);
        component.~Component();
        ::new (static_cast<void*>(&component)) Component;
    };
    static auto& component = static_cast<Component&>(CPlayerData::SharedData()->Adopt(new Component, renew));
    return component;
}

}  // namespace tavimor
