#include "support/between_tests.h"

#include <functional>
#include <map>

namespace tavimor::test {
namespace {

std::multimap<Layer, std::function<void()>, std::greater<>>& undos() {
    static auto* undos = new std::multimap<Layer, std::function<void()>, std::greater<>>;
    return *undos;
}

}  // namespace

bool UndoAfterEachTest(Layer layer, std::function<void()> undo) {
    undos().emplace(layer, std::move(undo));
    return true;
}

void UndoWhatTheTestLeft() {
    for (const auto& [layer, undo] : undos()) undo();
}

}  // namespace tavimor::test

// The GL driver keeps a few blocks for good. It stays loaded here, so that the leak check can tell them from ours.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) noexcept { return 0; }
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\n";
}
// The leak check guesses the bounds of a loaded library's thread-local storage, and now and then crashes on its guess.
extern "C" [[gnu::visibility("default"), gnu::weak]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
