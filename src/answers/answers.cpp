/*
 * Expands the feature list into one registration call per feature, in list order.
 */
#include "answers/answers.h"

namespace tavimor {

void RegisterAnswers() {
#define FEATURE(Name) Register##Name##Answers();
#include "answers/feature_list.inc"
#undef FEATURE
}

}  // namespace tavimor
