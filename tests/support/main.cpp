#include <gmock/gmock.h>

#include <cstdlib>

// The GL driver keeps a few blocks for good. It stays loaded here, so that the leak check can tell them from ours.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) noexcept { return 0; }
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\n";
}
// The leak check guesses the bounds of a loaded library's thread-local storage, and now and then crashes on its guess.
extern "C" [[gnu::visibility("default"), gnu::weak]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    // Tests need neither a display nor a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Their servers are all on loopback.
    setenv("no_proxy", "127.0.0.1", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
