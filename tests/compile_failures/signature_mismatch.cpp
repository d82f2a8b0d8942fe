// Each case must not compile: the build stops on a signature that does not fit its function.
#include "engine/actions/tweens.h"
#include "engine/lua/object_class.h"

namespace tavimor {

int Sum(int first, int second) { return first + second; }

void Bind([[maybe_unused]] ScriptClass& test) {
#if defined(TOO_FEW_PARAMETERS)
    test.def<Sum>("Sum", "first -> sum");
#elif defined(TOO_MANY_RESULTS)
    test.def("Pair", "-> first, second, third", [] { return std::pair(1, 2); });
#elif defined(ODD_NAME)
    test.method("Name", "self, first second", [](int, int) {});
#elif defined(CONSTRUCTOR_TOO_FEW_PARAMETERS)
    lua::ObjectClass<engine::Blink>("Blink", "Blink", "IntervalAction").constructor<float, int>("duration -> blink");
#elif defined(CONSTRUCTOR_WITHOUT_RESULT)
    lua::ObjectClass<engine::Blink>("Blink", "Blink", "IntervalAction").constructor<float, int>("duration, blinks");
#endif
}

}  // namespace tavimor
