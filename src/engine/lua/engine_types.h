#pragma once

namespace tavimor::engine {

// Publishes the engine's own classes to Lua. Call it before declaring any class that derives from them.
void openEngineTypes();

}  // namespace tavimor::engine
