#pragma once

#include <initializer_list>
#include <string>
#include <utility>

// Lua text run in the engine's state, with no game around it.
namespace tavimor::test {

// The results of an expression as Lua prints them, or the error text.
std::string Call(const std::string& call);
void ExpectCalls(std::initializer_list<std::pair<const char*, const char*>> cases);
// An error fails the test.
void RunChunk(const std::string& chunk);

}  // namespace tavimor::test
