#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lua/binding.h"

namespace tavimor::lua {

// Thrown by a bound function to raise a Lua error with exactly this text.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A global class table of the Lua state, and the way to put plain typed functions into it. A function's signature
// gives its argument tests, error texts and results: see params.h and results.h.
//
//     std::optional<std::tuple<int, std::string>> GetFriendSummary(int position);
//     global.def<GetFriendSummary>("GetFriendSummary");
//
// This object is only a handle; what it publishes lasts as long as the state. Main thread only.
class ScriptClass {
public:
    // Creates the class unless it exists. The holder is the name that argument errors give for it.
    ScriptClass(std::string_view name, std::string_view holder, std::string_view base = {});

    // Class:name(...), where the class table is parameter 1 and the function's own start at 2.
    template <auto Function>
    Binding& def(std::string_view name) {
        return def(name, Function);
    }
    template <class Function>
    Binding& def(std::string_view name, Function function) {
        return publish(name, new BindingOf<Function>(std::move(function)), true);
    }

    // value:name(...): a member function, or a function whose first parameter is the value.
    template <auto Function>
    Binding& method(std::string_view name) {
        return method(name, Function);
    }
    template <class Function>
    Binding& method(std::string_view name, Function function) {
        return publish(name, new BindingOf<Function>(std::move(function)), false);
    }

    // Everything published so far, in order.
    static const std::vector<const Binding*>& bindings();

protected:
    void (*prepareSelf_)(engine::Object&) = nullptr;

private:
    // Takes the binding over.
    Binding& publish(std::string_view name, Binding* binding, bool isStatic);

    std::string name_;
    std::string base_;
    std::string holder_;
};

}  // namespace tavimor::lua

namespace tavimor {
using lua::ScriptClass;
}
