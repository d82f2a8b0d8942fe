#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace tavimor::fuzz {

// One way in which outside data enters the client. A process has one target, which takes all its inputs.
class Target {
public:
    virtual ~Target() = default;

    // Valid inputs for the fuzzer to start from.
    virtual std::vector<Bytes> Seeds() = 0;
    virtual void Run(ByteView input) = 0;
};

using TargetFactory = std::unique_ptr<Target> (*)();

// By name, which is that of the file in targets/.
std::map<std::string, TargetFactory>& Targets();

template <class T>
bool Register(const char* name) {
    return Targets().emplace(name, []() -> std::unique_ptr<Target> { return std::make_unique<T>(); }).second;
}

// A test fixture without a test.
template <class Fixture>
struct Standalone : Fixture {
    void TestBody() override {}
};

// Takes the first byte off the input, as a number below `count`.
size_t TakeChoice(ByteView& input, size_t count);
// The input from which that choice is taken.
Bytes WithChoice(size_t choice, ByteView rest);

}  // namespace tavimor::fuzz
