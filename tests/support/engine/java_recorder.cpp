/*
 * Answers calls meant for Java from the tables that a test fills in, and keeps each answered call
 * as text until TakeCalls empties the list.
 */
#include "support/engine/java_recorder.h"

#include <fmt/core.h>

#include <utility>

namespace tavimor::test {
namespace {

struct Printer {
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
    std::string operator()(std::monostate) const { return {}; }
    // Lists and empty values print as nothing, but keep their place between the commas.
    std::string operator()(const std::vector<std::string>&) const { return {}; }
};

}  // namespace

std::vector<std::string> JavaRecorder::TakeCalls() { return std::exchange(calls_, {}); }

bool JavaRecorder::invoke(engine::java::Call& call) {
    // A missing method leaves no trace, neither in the calls nor in the signatures.
    if (missing.contains(call.method)) return false;
    signatures[call.method] = call.signature();
    std::string text = std::string(call.method) + '(';
    for (const auto& argument : call.arguments) {
        text += (&argument == call.arguments.data() ? "" : ", ") + std::visit(Printer(), argument);
    }
    calls_.push_back(text + ')');
    if (results.contains(call.method)) call.result = results[call.method];
    return true;
}

}  // namespace tavimor::test
