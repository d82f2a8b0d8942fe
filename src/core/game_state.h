// The game's state machine. The four states themselves are registered by the application.
// Lives as long as the process; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace tavimor {

// Scripts see these numbers.
enum class GameStateType : int32_t { None = -1, Download, Login, Run, Combat };

class CGameStateBase {
public:
    virtual ~CGameStateBase() = default;

    virtual GameStateType GetType() const = 0;
    // Called every frame while the state is current.
    virtual void Update(float dt) = 0;
    virtual void OnActive() {}
    virtual void OnShutdown() {}
    virtual void AppEnterForeground() {}
};

class CGameStateManager {
public:
    static CGameStateManager* SharedManager();

    // The first state of each type stays.
    void RegisterGameState(std::unique_ptr<CGameStateBase> state);
    // What releases the windows when a state is left.
    void SetWindowRelease(std::function<void()> release) { releaseWindows_ = std::move(release); }

    // Null when there is none.
    CGameStateBase* GetGameState(GameStateType type) const;
    CGameStateBase* GetCurrGameState() const { return GetGameState(current_); }
    GameStateType GetCurrGameStateType() const { return current_; }

    // Switches at once and raises the new state's event; nothing when the state is current already.
    void ChangeGameState(GameStateType type);

    void update(float dt);
    void AppEnterForeground();

private:
    static constexpr size_t kStateCount = 4;

    void Leave(CGameStateBase& state);

    std::array<std::unique_ptr<CGameStateBase>, kStateCount> states_;
    GameStateType current_ = GameStateType::None;
    std::function<void()> releaseWindows_;
};

}  // namespace tavimor
