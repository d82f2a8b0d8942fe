/*
 * Holds the one function that runs script text; until it is set, runScript() drops what it is
 * given.
 */
#include "engine/scene/script_runner.h"

namespace tavimor::engine {
namespace {

std::function<void(const std::string&)> scriptRunner;

}  // namespace

void setScriptRunner(std::function<void(const std::string&)> runner) { scriptRunner = std::move(runner); }

void runScript(std::string text) {
    if (scriptRunner && !text.empty()) scriptRunner(text);
}

}  // namespace tavimor::engine
