// Each case must not compile: the build stops on a signature that does not fit its function.
#include "engine/lua/script_class.h"

namespace tavimor {

int Sum(int first, int second) { return first + second; }

void Bind(ScriptClass& test) {
#if defined(TOO_FEW_PARAMETERS)
    test.def<Sum>("Sum", "first -> sum");
#elif defined(TOO_MANY_RESULTS)
    test.def("Pair", "-> first, second, third", [] { return std::pair(1, 2); });
#elif defined(ODD_NAME)
    test.method("Name", "self, first second", [](int, int) {});
#endif
}

}  // namespace tavimor
