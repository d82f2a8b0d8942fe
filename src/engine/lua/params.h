#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "base/numbers.h"
#include "engine/lua/stack.h"

// How the parameters of a bound function are tested and read.
//
//   int32_t, float, double, an enum   "Number"; integers are truncated and keep their low bits
//   uint32_t and other unsigned       "Number"; a negative one is 0
//   bool                              "Bool"; nil is false
//   std::string_view, std::string     "String"; nil passes, and the function is then not called at all
//   std::optional<T>                  never an error: empty when absent or of another kind
//
// The wrappers below cover the odd cases. To add a type, specialise Param.
namespace tavimor::lua {

// kind() is the word in the argument error. read() gives something that dereferences to the value, or that is false
// when the call shall end with no effect and no results.
template <class T>
struct Param;

// What a read gives where there is always a value. An optional would do, but its flag sends it through memory.
template <class T>
struct Given {
    T value;
    explicit operator bool() const { return true; }
    const T& operator*() const { return value; }
};

// Each type of number turns Lua's number into its own in Param<T>::convert, and nowhere else.
template <class T>
struct NumberParam {
    static const char* kind() { return "Number"; }
    static bool test(lua_State* state, int index) { return isNumber(state, index); }
    static Given<T> read(lua_State* state, int index) { return {Param<T>::convert(toNumber(state, index))}; }
};

struct TextParam {
    static const char* kind() { return "String"; }
    static bool test(lua_State* state, int index) { return isText(state, index); }
};

// A parameter that a script may leave out.
template <class T>
struct LenientParam {
    static constexpr bool kOptional = true;
    static const char* kind() { return Param<T>::kind(); }
    static bool test(lua_State*, int) { return true; }
};

template <std::integral T>
struct Param<T> : NumberParam<T> {
    static T convert(double number) { return std::is_unsigned_v<T> && number < 0 ? T{0} : TruncateTo<T>(number); }
};

template <std::floating_point T>
struct Param<T> : NumberParam<T> {
    static T convert(double number) { return static_cast<T>(number); }
};

// The value need not be one of the enumerators.
template <class T>
    requires std::is_enum_v<T>
struct Param<T> : NumberParam<T> {
    static T convert(double number) { return static_cast<T>(TruncateTo<std::underlying_type_t<T>>(number)); }
};

template <>
struct Param<bool> {
    static const char* kind() { return "Bool"; }
    static bool test(lua_State* state, int index) { return isBool(state, index); }
    static std::optional<bool> read(lua_State* state, int index) { return toBool(state, index); }
};

template <>
struct Param<std::string_view> : TextParam {
    static std::optional<std::string_view> read(lua_State* state, int index) { return toText(state, index); }
};

template <>
struct Param<std::string> : TextParam {
    static std::optional<std::string> read(lua_State* state, int index) {
        return std::optional<std::string>(toText(state, index));
    }
};

template <class T>
struct Param<std::optional<T>> : LenientParam<T> {
    static std::optional<std::optional<T>> read(lua_State* state, int index) {
        std::optional<std::optional<T>> result(std::in_place);
        if (!Param<T>::test(state, index)) return result;
        if (auto value = Param<T>::read(state, index)) result->emplace(*value);
        return result;
    }
};

// A required text for which nil has a meaning of its own.
struct TextOrNil : std::optional<std::string_view> {};

template <>
struct Param<TextOrNil> : TextParam {
    static std::optional<TextOrNil> read(lua_State* state, int index) { return TextOrNil{toText(state, index)}; }
};

template <class T>
struct Wrapped {
    T value;
    operator T() const { return value; }
};

// Read with no test: a number that is absent or malformed is 0.
template <class T>
struct Untested : Wrapped<T> {};

template <class T>
struct Param<Untested<T>> : LenientParam<T> {
    static std::optional<Untested<T>> read(lua_State* state, int index) {
        auto value = Param<T>::read(state, index);
        if (!value) return std::nullopt;
        return Untested<T>{{*value}};
    }
};

// Tested as one kind and read as another.
template <class Tested, class T>
struct TestedAs : Wrapped<T> {};

template <class Tested, class T>
struct Param<TestedAs<Tested, T>> : Param<Tested> {
    static std::optional<TestedAs<Tested, T>> read(lua_State* state, int index) {
        auto value = Param<T>::read(state, index);
        if (!value) return std::nullopt;
        return TestedAs<Tested, T>{{*value}};
    }
};

// Tested as a text and read as a number, so that nil and any other text are 0.
using IntAsText = TestedAs<std::string_view, int32_t>;

// An opacity or a colour component: held within 32 unsigned bits, of which the low eight count.
struct Byte : Wrapped<uint8_t> {};

template <>
struct Param<Byte> : NumberParam<Byte> {
    static Byte convert(double number) { return Byte{{static_cast<uint8_t>(SaturateTo<uint32_t>(number))}}; }
};

// Thrown for a failed test; the binder words the error.
struct ArgumentError {
    int position;
    const char* kind;
};

// Kept out of the way of the arguments that pass.
[[noreturn, gnu::cold]] inline void throwArgumentError(int position, const char* kind) {
    throw ArgumentError{position, kind};
}

// Tests an argument and reads it. A number is looked at once, for both. Inlined, as it runs for every argument.
template <class T>
[[gnu::always_inline]] inline auto take(lua_State* state, int index) {
    if constexpr (std::derived_from<Param<T>, NumberParam<T>>) {
        const std::optional<double> number = numberAt(state, index);
        if (!number) throwArgumentError(index, Param<T>::kind());
        return Given<T>{Param<T>::convert(*number)};
    } else {
        if (!Param<T>::test(state, index)) throwArgumentError(index, Param<T>::kind());
        return Param<T>::read(state, index);
    }
}

// All further arguments, as the last parameter of a function whose arguments vary in number or kind.
class Rest {
public:
    Rest(lua_State* state, int first) : state_(state), first_(first) {}

    int size() const { return topIndex(state_) < first_ ? 0 : topIndex(state_) - first_ + 1; }

    // The argument at an offset from 0, treated as a parameter of type T would be: a failed test raises the error.
    template <class T>
    auto get(int offset) const {
        return take<T>(state_, first_ + offset);
    }

    // Empty when the argument is absent or of another kind.
    template <class T>
    std::optional<T> find(int offset) const {
        return *get<std::optional<T>>(offset);
    }

private:
    lua_State* state_;
    int first_;
};

template <>
struct Param<Rest> : LenientParam<Rest> {
    static const char* kind() { return "..."; }
    static std::optional<Rest> read(lua_State* state, int index) { return Rest(state, index); }
};

}  // namespace tavimor::lua
