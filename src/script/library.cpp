#include "script/library.h"

#include "engine/lua/script_class.h"

namespace tavimor {

#define FEATURE(Name, scriptClass) void Register##Name##Functions(ScriptClass&);
#include "script/feature_list.inc"
#undef FEATURE

void GameScriptRegister::ScriptRegister() {
    // Scripts match on the argument errors, so the holders keep their spelling.
    ScriptClass global("Global", "CGlobalScriptFuntion");
    ScriptClass combat("Combat", "CScriptFuntionCombat");
    ScriptClass gameState("GameState", "CScriptFuntionGameState");
    ScriptClass platform("Global_platform", "CGlobalScriptFuntion");

#define FEATURE(Name, scriptClass) Register##Name##Functions(scriptClass);
#include "script/feature_list.inc"
#undef FEATURE
}

}  // namespace tavimor
