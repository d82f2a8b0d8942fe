#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/lua/binding.h"

namespace tavimor::lua {

// Thrown by a bound function to raise a Lua error with exactly this text.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A signature that is checked against the function that the binding of BindingOf<Function> calls.
template <class Function, int Object>
struct SignatureOf : Signature {
    consteval SignatureOf(const char* text)
        : Signature(text, BindingOf<Function>::kParameters - Object, BindingOf<Function>::kResults) {}
};

// Taken as it stands, so that the function alone decides which signature fits.
template <class Function, int Object>
using Named = std::type_identity_t<SignatureOf<Function, Object>>;

// A global class table of the Lua state, and the way to put plain typed functions into it. A function's signature
// gives its argument tests, error texts and results (see params.h and results.h); the text beside it names its
// parameters and results for the Lua reference (see Signature):
//
//     std::optional<std::tuple<int, std::string>> GetFriendSummary(int position);
//     global.def<GetFriendSummary>("GetFriendSummary", "position -> level, name");
//     global.def("GetFriendCount", "-> count", [] { return FriendList().Count(); });
//
// A class has each name once: binding one again stops the process.
// This object is only a handle; what it publishes lasts as long as the state. Main thread only.
class ScriptClass {
    // Where a function is bound, which the reference groups by.
    using Here = std::source_location;

public:
    // Creates the class unless it exists. The holder is the name that argument errors give for it.
    ScriptClass(std::string_view name, std::string_view holder, std::string_view base = {});

    // Class:name(...), where the class table is parameter 1 and the function's own start at 2.
    template <auto Function>
    Binding& def(std::string_view name, Named<decltype(Function), 0> signature = "", Here where = Here::current()) {
        return def(name, signature, Function, where);
    }
    template <class Function>
    Binding& def(std::string_view name, Named<Function, 0> signature, Function function, Here where = Here::current()) {
        return publish(name, new BindingOf<Function>(std::move(function)), true, signature, where);
    }
    // For a function with nothing to name.
    template <class Function>
    Binding& def(std::string_view name, Function function, Here where = Here::current()) {
        return def(name, "", std::move(function), where);
    }

    // value:name(...): a member function, or a function whose first parameter is the value.
    template <auto Function>
    Binding& method(std::string_view name, Named<decltype(Function), 1> signature = "", Here where = Here::current()) {
        return method(name, signature, Function, where);
    }
    template <class Function>
    Binding& method(std::string_view name, Named<Function, 1> signature, Function function,
                    Here where = Here::current()) {
        return publish(name, new BindingOf<Function>(std::move(function)), false, signature, where);
    }
    template <class Function>
    Binding& method(std::string_view name, Function function, Here where = Here::current()) {
        return method(name, "", std::move(function), where);
    }

    // Everything published so far, in order.
    static const std::vector<const Binding*>& bindings();
    // Takes everything published out of its class, so that a test can publish it again as a fresh process would. The
    // classes stay; a function that a script kept still works, and once its class and name are published again, it
    // calls what was published.
    static void unpublishAll();

protected:
    void (*prepareSelf_)(engine::Object&) = nullptr;

private:
    // Takes the binding over.
    Binding& publish(std::string_view name, Binding* binding, bool isStatic, const Signature& signature, Here where);

    std::string name_;
    std::string base_;
    std::string holder_;
};

}  // namespace tavimor::lua

namespace tavimor {
using lua::ScriptClass;
}
