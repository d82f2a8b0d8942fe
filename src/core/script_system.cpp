/*
 * Passes script files, callback texts and single function calls to the one shared LuaEngine and
 * returns its success or failure. DoFile first turns the script's name into its enciphered file
 * name and decrypts the content; the other calls take Lua source as it is.
 */
#include "core/script_system.h"

#include <fmt/core.h>

#include "crypto/digest.h"
#include "engine/lua/lua_engine.h"
#include "engine/scene/script_runner.h"
#include "engine/system/files.h"
#include "engine/system/message_box.h"
#include "resources/encrypt_config.h"

namespace tavimor {
namespace {

constexpr float kCollectionInterval = 10;

}  // namespace

CScriptSystem* CScriptSystem::SharedManager() {
    static auto* const instance = new CScriptSystem;
    return instance;
}

void CScriptSystem::Init() {
    // Capturing this is sound because the shared instance is never deleted. The result of DoString
    // is dropped here.
    engine::setScriptRunner([this](const std::string& text) { DoString(text); });
}

void CScriptSystem::Update(float dt) {
    sinceCollection_ += dt;
    if (sinceCollection_ >= kCollectionInterval) CollectMemory();
}

void CScriptSystem::CollectMemory() {
    // Set to 0 rather than reduced by the interval, so a step of 25 seconds causes one collection,
    // not two. A direct call restarts the wait as well.
    sinceCollection_ = 0;
    engine::LuaEngine::shared().collectMemory();
}

bool CScriptSystem::DoFile(std::string_view name) {
    const std::string file = EncipheredFileName(name, EncryptConfigId::Script);
    const std::string path = engine::Files::shared().fullPath(file);
    const CCFileData chunk = GetDecryptedFileData(path, EncryptConfigId::Script);
    if (!chunk) {
        engine::showMessageBox(fmt::format("DoFile '{}' Open Failed", path), "Lua Error");
        return false;
    }
    return engine::LuaEngine::shared().doBuffer(chunk.text(), file);
}

bool CScriptSystem::DoString(const std::string& text) { return engine::LuaEngine::shared().doString(text); }

bool CScriptSystem::DoFunction(std::string_view function, std::string_view arguments) {
    // DoFunction("Open", "\"Home\"") runs Open("Home");. Nothing is quoted or escaped here, so the
    // caller must do it.
    return DoString(fmt::format("{}({});", function, arguments));
}

bool CScriptSystem::DoWindowFunction(std::string_view window, std::string_view module, const std::string& call) {
    // In the form of a position, whose chunk name a tool turns into the script's file.
    const std::string caller =
        fmt::format("window {} of [string \"{}\"]:", window, EncipheredFileName(module, EncryptConfigId::Script));
    return engine::LuaEngine::shared().doString(call, caller);
}

bool CScriptSystem::CheckLuaMD5(const std::string& name, std::string_view content) const {
    const auto expected = expectedDigests.find(name);
    // The comparison is case-sensitive, so an expected digest in lower case would not match.
    return expected == expectedDigests.end() || expected->second == CMethod::GetBufferMD5(content);
}

}  // namespace tavimor
