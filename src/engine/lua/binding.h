#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/lua/params.h"
#include "engine/lua/results.h"

namespace tavimor::engine {
class Object;
}

namespace tavimor::lua {

struct ParamInfo {
    const char* (*kind)();
    bool optional;
};

template <class T>
concept OptionalParam = Param<T>::kOptional;

template <class T>
constexpr ParamInfo kParamInfo{&Param<T>::kind, OptionalParam<T>};

// A method's object has been tested by the name of its class.
template <class T>
[[gnu::always_inline]] inline auto takeAt(lua_State* state, int index) {
    return index == 1 ? Param<T>::read(state, index) : take<T>(state, index);
}

// Called only where a signature does not fit its function, so that the build stops there.
void theSignatureNamesMoreOrFewerParametersThanTheFunctionHas();
void theSignatureNamesMoreOrFewerResultsThanTheFunctionHas();
void aNameInTheSignatureIsEmptyOrHasAnOddCharacter();

// The names of a function's parameters and results, for the Lua reference: "position -> level, name". Each list is
// separated by commas, and "..." ends a name that stands for a varying number. The compiler checks that there is a
// name for each parameter, and for each result where their number is fixed.
class Signature {
public:
    consteval Signature(const char* text, int parameters, int results) : text_(text) {
        const std::string_view all(text);
        const std::size_t arrow = all.find("->");
        if (countNames(all.substr(0, arrow)) != parameters) theSignatureNamesMoreOrFewerParametersThanTheFunctionHas();
        const int named = arrow == std::string_view::npos ? 0 : countNames(all.substr(arrow + 2));
        if (results != kVarying && named != results) theSignatureNamesMoreOrFewerResultsThanTheFunctionHas();
    }

    const char* text() const { return text_; }

private:
    static consteval int countNames(std::string_view list) {
        int count = 0;
        for (std::size_t start = 0; start <= list.size(); ++count) {
            const std::size_t end = std::min(list.find(',', start), list.size());
            if (!isName(trim(list.substr(start, end - start)))) {
                if (count == 0 && end == list.size() && trim(list).empty()) return 0;
                aNameInTheSignatureIsEmptyOrHasAnOddCharacter();
            }
            start = end + 1;
        }
        return count;
    }

    static consteval std::string_view trim(std::string_view text) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        return text;
    }

    static consteval bool isName(std::string_view name) {
        if (name.ends_with("...")) name.remove_suffix(3);
        if (name.empty()) return false;
        for (const char letter : name)
            if (!(letter == '_' || (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') ||
                  (letter >= 'A' && letter <= 'Z')))
                return false;
        return true;
    }

    const char* text_;
};

// A key that a function's parameter `key` takes, and what the function gives for it or does with it, for the Lua
// reference. An empty name stands for any key: a function that looks its key up elsewhere says where. A function that
// shares a key and its text with others says in `note` what it gives otherwise.
struct Key {
    std::string_view name;
    std::string_view gives;
    std::string_view note = {};
};

// One function as Lua sees it. It lives as long as the Lua state.
class Binding {
public:
    virtual ~Binding() = default;

    // For a function that takes a key: the keys that it knows, in the order that the reference lists them.
    Binding& takesKeys(std::span<const Key> list) {
        keys.assign(list.begin(), list.end());
        return *this;
    }
    Binding& takesKeys(std::initializer_list<Key> list) { return takesKeys(std::span(list.begin(), list.end())); }

    // What the function does, in a sentence or two for the Lua reference, which prints it under the signature.
    Binding& describe(std::string_view text) {
        description = text;
        return *this;
    }
    // For a function that sends the server a message: the ids of every message that it may send, for the Lua reference,
    // which adds the answers that each awaits and what they bring.
    // Each id is kept once, where it first stands.
    Binding& sends(std::span<const int> requestIds) {
        requests.clear();
        for (const int id : requestIds) {
            if (std::ranges::find(requests, id) == requests.end()) requests.push_back(id);
        }
        return *this;
    }
    Binding& sends(std::initializer_list<int> requestIds) {
        return sends(std::span(requestIds.begin(), requestIds.end()));
    }
    // For a function whose outcome comes from elsewhere than the game server, such as a feed over HTTP or a timer: what
    // brings it, in a few words, and the ids of the events that may follow, for the Lua reference.
    Binding& raisesLater(std::string_view source, std::initializer_list<int> eventIds) {
        laterSource = source;
        laterEvents.assign(eventIds.begin(), eventIds.end());
        return *this;
    }
    // For a getter that raises an error, rather than returning nothing, when what it looks up is missing.
    Binding& raiseWhenMissing() {
        raisesWhenMissing = true;
        return *this;
    }
    // For a function whose argument errors carry another name than the one scripts call.
    void reportAs(std::string_view otherName) { reportedName = otherName; }
    // For a function that does not even look at parameter 1.
    void skipSelfTest() { testsSelf = false; }

    // The parameters of the C++ function, which lack the class table of a static one.
    virtual std::span<const ParamInfo> params() const = 0;
    virtual std::string resultKinds() const = 0;
    // kVarying where the number is known only at run time.
    virtual int resultCount() const = 0;
    // Tests the arguments after the first, runs the function, leaves its results on top of them and counts these.
    virtual int call(lua_State* state) const = 0;

    // The address of the class table, which lives as long as the state.
    const void* classTable = nullptr;
    std::string className;
    std::string baseClassName;
    std::string name;
    std::string holder;
    std::string reportedName;
    const char* signature = "";
    std::string_view description;
    std::vector<Key> keys;
    std::vector<int> requests;
    std::string_view laterSource;
    std::vector<int> laterEvents;
    // The source file that binds it, by which the reference groups a class's functions.
    std::string_view file;
    bool isStatic = true;
    bool testsSelf = true;
    bool raisesWhenMissing = false;
    // For a method: runs on its object between the argument tests and the call.
    void (*prepareSelf)(engine::Object&) = nullptr;

protected:
    void prepare(lua_State* state) const;
};

// Functions of one signature share this code, which keeps builds fast.
template <class Function, class R, class... Args>
class TypedBinding final : public Binding {
public:
    // Those of a method include its object.
    static constexpr int kParameters = sizeof...(Args);
    static constexpr int kResults = Result<std::remove_cvref_t<R>>::kCount;

    explicit TypedBinding(Function function) : function_(std::move(function)) {}

    std::span<const ParamInfo> params() const override { return {kParams, sizeof...(Args)}; }
    std::string resultKinds() const override { return Result<std::remove_cvref_t<R>>::kind(); }
    int resultCount() const override { return kResults; }
    int call(lua_State* state) const override {
        return read(state, isStatic ? 2 : 1, std::make_integer_sequence<int, sizeof...(Args)>{});
    }

private:
    static constexpr ParamInfo kParams[] = {kParamInfo<std::remove_cvref_t<Args>>..., {}};

    template <class T>
    using Argument = decltype(Param<std::remove_cvref_t<T>>::read(nullptr, 0));

    // Braces take the arguments from left to right, so the error names the first bad one.
    struct Invocation {
        Invocation(const TypedBinding& binding, lua_State* state, Argument<Args>... arguments)
            : results(binding.invoke(state, arguments...)) {}
        int results;
    };

    template <int... Offset>
    int read(lua_State* state, [[maybe_unused]] int firstIndex, std::integer_sequence<int, Offset...>) const {
        return Invocation{*this, state, takeAt<std::remove_cvref_t<Args>>(state, firstIndex + Offset)...}.results;
    }

    int invoke(lua_State* state, auto&... arguments) const {
        if (prepareSelf) prepare(state);
        if ((!arguments || ...)) return 0;
        if constexpr (std::is_void_v<R>) {
            apply(*arguments...);
            return 0;
        } else if constexpr (Numeric<R>) {
            return returnNumber(state, static_cast<double>(apply(*arguments...)));
        } else {
            const int before = topIndex(state);
            push(state, apply(*arguments...));
            return topIndex(state) - before;
        }
    }

    R apply(auto&... arguments) const
        requires(!std::is_member_function_pointer_v<Function>)
    {
        return function_(arguments...);
    }

    R apply(auto& self, auto&... arguments) const
        requires std::is_member_function_pointer_v<Function>
    {
        return (self.*function_)(arguments...);
    }

    Function function_;
};

// These only name the binding that fits a function, a member function or a lambda.
template <class R, class... Args, bool NoExcept>
auto bindingOf(R (*)(Args...) noexcept(NoExcept)) -> TypedBinding<R (*)(Args...), R, Args...>;
template <class R, class Self, class... Args>
auto bindingOf(R (Self::*member)(Args...)) -> TypedBinding<decltype(member), R, Self&, Args...>;
template <class R, class Self, class... Args>
auto bindingOf(R (Self::*member)(Args...) const) -> TypedBinding<decltype(member), R, Self&, Args...>;

template <class Operator>
struct LambdaBinding;
template <class Lambda, class R, class... Args>
struct LambdaBinding<R (Lambda::*)(Args...) const> {
    using Type = TypedBinding<Lambda, R, Args...>;
};
template <class Lambda>
auto bindingOf(Lambda) -> typename LambdaBinding<decltype(&Lambda::operator())>::Type;

template <class Function>
using BindingOf = decltype(bindingOf(std::declval<Function>()));

}  // namespace tavimor::lua
