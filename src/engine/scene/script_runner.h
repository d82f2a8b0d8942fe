#pragma once

#include <functional>
#include <string>

// Nodes and actions keep their script callbacks as Lua text. The script host says how it is run.

namespace tavimor::engine {

void setScriptRunner(std::function<void(const std::string&)> runner);

// Runs the text as one chunk, unless it is empty. The text is taken by value because the script
// may replace it or destroy its owner.
void runScript(std::string text);

}  // namespace tavimor::engine
