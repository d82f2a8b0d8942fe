/*
 * Reports the failed condition with its place on standard error, then aborts.
 */
#include "base/check.h"

#include <cstdio>
#include <cstdlib>

namespace tavimor {

void CheckFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace tavimor
