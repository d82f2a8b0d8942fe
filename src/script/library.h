#pragma once

namespace tavimor::GameScriptRegister {

// Publishes Global, Combat, GameState and Global_platform to Lua, once, before the first script runs.
void ScriptRegister();

}  // namespace tavimor::GameScriptRegister
