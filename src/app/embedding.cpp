/*
 * Forwards a launcher's calls to the game's singletons, so that the launcher needs none of their
 * headers. No state is kept here: settings go straight to the shared object that uses them, and
 * observers are handed to the object that reports to them. Only the message box and event
 * observers are wrapped, to turn the engine's and the game's own types into standard ones.
 */
#include "app/embedding.h"

#include "base/deployment.h"
#include "core/event_system.h"
#include "crypto/key_file.h"
#include "engine/lua/lua_engine.h"
#include "engine/scene/director.h"
#include "engine/system/message_box.h"
#include "platform/server_info.h"

namespace tavimor::embedding {

bool LoadKeys(const std::string& path, std::string& error) {
    std::optional<KeySet> keys = LoadKeyFile(path, error);
    // Moving the keys out leaves the optional engaged, so the return below still reports success.
    // On failure nothing is installed.
    if (keys) InstallKeys(std::move(*keys));
    return keys.has_value();
}

AppFault CheckApp(const std::string& archivePath) { return CheckAppArchive(archivePath); }

void SetDeployment(const Deployment& deployment) { Deployment::Shared() = deployment; }

void SetMessageBoxesModal(bool modal) { engine::MessageBoxes::shared().setModal(modal); }

std::vector<std::pair<std::string, std::string>> TakeMessageBoxes() {
    std::vector<std::pair<std::string, std::string>> boxes;
    for (const engine::MessageBox& box : engine::MessageBoxes::shared().takeHistory())
        boxes.emplace_back(box.title, box.text);
    return boxes;
}

void ObserveMessageBoxes(std::function<void(const std::string&, const std::string&, const std::string&)> observer) {
    engine::MessageBoxes::shared().setObserver([observer](const engine::MessageBox& box) {
        observer(box.title, engine::shownAsUtf8(box.text), engine::shownAsUtf8(box.position));
    });
}

void ObserveServerListRequests(std::function<void()> observer) { ServerList().SetRequestObserver(std::move(observer)); }

// The name and arguments are views into the event, so an observer that keeps them must copy them.
void ObserveEvents(std::function<void(std::string_view, std::span<const std::string>)> observer) {
    CGameEventSystem::SharedManager()->SetObserver(
        [observer](const sCommand& event) { observer(event.name, event.arguments); });
}

lua_State* LuaState() { return engine::LuaEngine::shared().state(); }

double FrameInterval() { return engine::Director::shared().getAnimationInterval(); }

}  // namespace tavimor::embedding
