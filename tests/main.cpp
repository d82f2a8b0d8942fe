// The entry point of every test program; the fuzzer brings its own.
#include <gmock/gmock.h>

#include <cstdlib>

#include "support/between_tests.h"

namespace {

class Undoer : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override { tavimor::test::UndoWhatTheTestLeft(); }
};

}  // namespace

int main(int argc, char** argv) {
    // Tests need neither a display nor a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Their servers are all on loopback.
    setenv("no_proxy", "127.0.0.1", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Undoer);
    return RUN_ALL_TESTS();
}
