#include "answers/outcomes.h"

#include <algorithm>

#include "base/check.h"

namespace tavimor {
namespace {

std::vector<AnswerOutcomes>& Declarations() {
    static auto* declarations = new std::vector<AnswerOutcomes>;
    return *declarations;
}

}  // namespace

std::span<const AnswerOutcomes> DeclaredOutcomes() { return Declarations(); }

const AnswerOutcomes* FindOutcomes(int answerId) {
    const auto found = std::ranges::find(Declarations(), answerId, &AnswerOutcomes::answerId);
    return found == Declarations().end() ? nullptr : &*found;
}

void DeclareOutcomes(AnswerOutcomes outcomes) {
    // Start-up registers the handlers once; a test that registers them again declares the same.
    if (FindOutcomes(outcomes.answerId)) return;
    TAVIMOR_CHECK(!outcomes.outcomes.empty());
    Declarations().push_back(std::move(outcomes));
}

}  // namespace tavimor
