#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/lua/stack.h"

// What a bound function may return.
//
//   void                           no results
//   a number, enum, bool or text   one result; a null const char* is nil
//   std::optional<T>               no results when empty
//   std::tuple, std::pair          one result after the other, nested as deep as needed
//   std::vector, array, span       likewise
//   Results                        a list put together at run time; the cheapest form for long rows
//
// To add a type, specialise Result.
namespace tavimor::lua {

template <class T>
concept Numeric = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::same_as<T, bool>;

// One nil, boolean, number or text.
class Value {
public:
    Value() = default;
    Value(std::same_as<bool> auto flag) : kind_(Kind::Bool), number_(flag) {}
    Value(Numeric auto number) : kind_(Kind::Number), number_(static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(const std::string& text);

    void push(lua_State* state) const;

private:
    enum class Kind { Nil, Bool, Number, Text };

    Kind kind_ = Kind::Nil;
    double number_ = 0;
    std::string text_;
};

// `return {id, name, level};`, or `return {};` for no results.
class Results {
public:
    Results();
    Results(std::initializer_list<Value> values);

    Results& add(Value value);
    Results& add(std::initializer_list<Value> values);
    Results& append(const Results& more);
    Results& addEach(const auto& list) {
        for (const auto& value : list) add(Value(value));
        return *this;
    }

    bool empty() const { return values_.empty(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    std::vector<Value> values_;
};

// push() leaves the results on the stack; kind() words them for the Lua reference, and kCount is how many there are,
// or kVarying.
template <class T>
struct Result;

inline constexpr int kVarying = -1;

template <class... T>
constexpr int countAll() {
    return ((Result<std::remove_cvref_t<T>>::kCount == kVarying) || ...)
               ? kVarying
               : (0 + ... + Result<std::remove_cvref_t<T>>::kCount);
}

template <class T>
void push(lua_State* state, const T& value) {
    Result<T>::push(state, value);
}

template <>
struct Result<void> {
    static constexpr int kCount = 0;
    static std::string kind() { return {}; }
};

template <Numeric T>
struct Result<T> {
    static constexpr int kCount = 1;
    static std::string kind() { return "Number"; }
    static void push(lua_State* state, T number) { pushNumber(state, static_cast<double>(number)); }
};

template <>
struct Result<bool> {
    static constexpr int kCount = 1;
    static std::string kind() { return "Bool"; }
    static void push(lua_State* state, bool flag) { pushBool(state, flag); }
};

template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;

template <Text T>
struct Result<T> {
    static constexpr int kCount = 1;
    static std::string kind() { return "String"; }
    static void push(lua_State* state, const char* text) { text ? pushText(state, text) : pushNil(state); }
    static void push(lua_State* state, std::string_view text) { pushText(state, text); }
};

template <>
struct Result<Value> {
    static constexpr int kCount = 1;
    static std::string kind() { return "Any"; }
    static void push(lua_State* state, const Value& value) { value.push(state); }
};

template <class T>
struct Result<std::optional<T>> {
    static constexpr int kCount = Result<T>::kCount;
    static std::string kind() { return Result<T>::kind() + " or nothing"; }
    static void push(lua_State* state, const std::optional<T>& value) {
        if (value) lua::push(state, *value);
    }
};

std::string joinKinds(std::initializer_list<std::string> kinds);

template <class... T>
struct Result<std::tuple<T...>> {
    static constexpr int kCount = countAll<T...>();
    static std::string kind() { return joinKinds({Result<std::remove_cvref_t<T>>::kind()...}); }
    static void push(lua_State* state, const std::tuple<T...>& values) {
        std::apply([state](const auto&... value) { (lua::push(state, value), ...); }, values);
    }
};

template <class First, class Second>
struct Result<std::pair<First, Second>> : Result<std::tuple<const First&, const Second&>> {};

template <class T>
    requires(!Text<T>) && requires(const T& list) { list.begin(); }
struct Result<T> {
    static constexpr int kCount = kVarying;
    static std::string kind() { return Result<std::iter_value_t<decltype(std::declval<T>().begin())>>::kind() + "..."; }
    static void push(lua_State* state, const T& list) {
        for (const auto& value : list) lua::push(state, value);
    }
};

}  // namespace tavimor::lua
