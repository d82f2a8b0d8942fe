#pragma once

#include <span>
#include <string>
#include <utility>

#include "engine/lua/params.h"
#include "engine/lua/results.h"

namespace tavimor::engine {
class Object;
}

namespace tavimor::lua {

struct ParamInfo {
    const char* (*kind)();
    bool (*test)(lua_State*, int);
    bool optional;
};

template <class T>
concept OptionalParam = Param<T>::kOptional;

template <class T>
constexpr ParamInfo kParamInfo{&Param<T>::kind, &Param<T>::test, OptionalParam<T>};

// One function as Lua sees it. It lives as long as the Lua state.
class Binding {
public:
    virtual ~Binding() = default;

    // For a function whose argument errors carry another name than the one scripts call.
    void reportAs(std::string_view otherName) { reportedName = otherName; }
    // For a function that does not even look at parameter 1.
    void skipSelfTest() { testsSelf = false; }

    // The parameters of the C++ function, which lack the class table of a static one.
    virtual std::span<const ParamInfo> params() const = 0;
    virtual std::string resultKinds() const = 0;
    // Runs the function on tested arguments and leaves its results on top of them.
    virtual void call(lua_State* state, int firstIndex) const = 0;

    std::string className;
    std::string baseClassName;
    std::string name;
    std::string holder;
    std::string reportedName;
    bool isStatic = true;
    bool testsSelf = true;
    // For a method: runs on its object between the argument tests and the call.
    void (*prepareSelf)(engine::Object&) = nullptr;
};

// Functions of one signature share this code, which keeps builds fast.
template <class Function, class R, class... Args>
class TypedBinding final : public Binding {
public:
    explicit TypedBinding(Function function) : function_(std::move(function)) {}

    std::span<const ParamInfo> params() const override { return {kParams, sizeof...(Args)}; }
    std::string resultKinds() const override { return Result<std::remove_cvref_t<R>>::kind(); }
    void call(lua_State* state, int firstIndex) const override {
        read(state, firstIndex, std::make_integer_sequence<int, sizeof...(Args)>{});
    }

private:
    static constexpr ParamInfo kParams[] = {kParamInfo<std::remove_cvref_t<Args>>..., {}};

    template <int... Offset>
    void read(lua_State* state, [[maybe_unused]] int firstIndex, std::integer_sequence<int, Offset...>) const {
        invoke(state, Param<std::remove_cvref_t<Args>>::read(state, firstIndex + Offset)...);
    }

    void invoke([[maybe_unused]] lua_State* state, auto... arguments) const {
        if ((!arguments || ...)) return;
        if constexpr (std::is_void_v<R>) {
            apply(*arguments...);
        } else {
            push(state, apply(*arguments...));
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
