#pragma once

// What the server's answers do: a file for each feature, whose one public function installs its handlers (see
// net/registry.h) and has its line in answers/feature_list.inc.
namespace tavimor {

// Calls all the others, once, during start-up.
void RegisterAnswers();

#define FEATURE(Name) void Register##Name##Answers();
#include "answers/feature_list.inc"
#undef FEATURE

}  // namespace tavimor
