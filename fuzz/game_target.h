#pragma once

#include "support/game/game_test.h"
#include "target.h"

namespace tavimor::fuzz {

// A target inside the whole game, with made-up tables and a filled model. Nobody listens at the server's address.
class GameTarget : public Target {
protected:
    GameTarget();

    // Calls every stride-th script function that has results and asks nothing of the server, with a few small numbers.
    static void CallGetters(size_t first, size_t stride);
    // Calls those that have one of the words in "Class:name".
    static void CallGettersNamed(std::string_view words);
    // Runs a frame, and drops what the input has left waiting.
    void Finish();

    Standalone<test::GameTest> game;
};

}  // namespace tavimor::fuzz
