#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

// Calls from the library to static Java methods. Callers see C++ values only; the JNI signature follows from their
// types. Without a Java VM every method counts as missing.
namespace tavimor::engine::java {

constexpr const char* kActivityClass = "com.tavimor.GameActivity";

// void, boolean, int, long, double, String (UTF-8 on this side) and, as a result only, String[].
using Value = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, std::vector<std::string>>;

struct Call {
    const char* className;
    const char* method;
    std::span<const Value> arguments;
    // Comes in as an empty value of the method's return type.
    Value result;

    std::string signature() const;
};

// What carries the calls out: the Java VM, or a test's recorder.
class Bridge {
public:
    virtual ~Bridge() = default;
    // False when the class or the method is missing.
    virtual bool invoke(Call& call) = 0;
};

// Returns the bridge that was in use, or null.
Bridge* setBridge(Bridge* bridge);

bool invoke(Call& call);

// Calls a method and says whether it exists. After a Java exception, which is logged and cleared, `result` is empty.
template <class Result, class... Args>
bool tryCallStatic(Result& result, const char* className, const char* method, const Args&... arguments) {
    const std::array<Value, sizeof...(Args)> values{Value(arguments)...};
    Call call{className, method, values, Result()};
    const bool found = invoke(call);
    result = std::get<Result>(std::move(call.result));
    return found;
}

// As above, for callers to whom a missing method is the same as an empty result.
template <class Result = std::monostate, class... Args>
Result callStatic(const char* className, const char* method, const Args&... arguments) {
    Result result{};
    tryCallStatic(result, className, method, arguments...);
    return result;
}

}  // namespace tavimor::engine::java
