#pragma once

#include <functional>

// A test program runs all its tests in one process, in any order, as if each had a process of its own: what a test
// leaves in the process's singletons is undone after it. Each layer of the fixtures adds what it knows of.
namespace tavimor::test {

// Runs after every test, those of the higher layers first, as they hold what the lower ones made.
enum class Layer { Engine, Game };
bool UndoAfterEachTest(Layer layer, std::function<void()> undo);
// What the test program runs after each test.
void UndoWhatTheTestLeft();

}  // namespace tavimor::test
