/*
 * Binds C++ functions to Lua classes and checks what Lua expressions give back. Each case pairs an
 * expression with its results joined by spaces, or with the text of the error it raises. The bound
 * functions mostly return their arguments, so the expected text shows the conversion in both
 * directions. A signature string names the parameters and results of a binding.
 */
#include <gtest/gtest.h>

#include <array>
#include <lua.hpp>

#include "engine/lua/lua_engine.h"
#include "engine/lua/script_class.h"
#include "support/engine/lua_calls.h"

namespace tavimor {
namespace {

using test::ExpectCalls;

std::tuple<int32_t, uint32_t, bool, std::string> Echo(int32_t a, uint32_t b, bool flag, const std::string& text) {
    return {a, b, flag, text};
}

TEST(Binder, TestsArgumentsInOrderAndConvertsThem) {
    ScriptClass test("Test", "CHolder");
    const ScriptClass other("Other", "COther");
    test.def<Echo>("Echo", "a, b, flag, text -> a, b, flag, text");
    test.def<Echo>("Alias", "a, b, flag, text -> a, b, flag, text").reportAs("Inner");
    // Self is parameter 1, so a is parameter 2 in the errors. Fractions are cut off; signed values
    // wrap, so 4294967295 becomes -1, while unsigned ones are clamped, so -1 becomes 0. An
    // explicit nil passes as false for a flag, but a missing flag is an error. A nil text ends the
    // call with no results, unlike an empty text, which leaves a trailing space.
    ExpectCalls({
        {"Test:Echo(-2.9, 2.9, true, 'a')", "-2 2 true a"},
        {"Test:Echo(4294967295, -1, nil, 5)", "-1 0 false 5"},
        {"Test:Echo('7', 0/0, false, '')", "7 0 false "},
        {"Test:Echo(0, '0', false, '')", "0 0 false "},
        {"Test:Echo(2^31, 1/0, false, '')", "-2147483648 4294967295 false "},
        {"Test:Echo(-1/0, -1/0, false, '')", "0 0 false "},
        {"Test:Echo(1, 1, true, nil)", ""},
        {"Test.Echo(1, 1, true, 'a')", "ToLua Error 'CHolder::Echo' Param 1 is not Test."},
        {"Test.Echo(Other, 1, 1, true, 'a')", "ToLua Error 'CHolder::Echo' Param 1 is not Test."},
        {"Test:Echo(1, 'x', 3)", "ToLua Error 'CHolder::Echo' Param 3 is not Number."},
        {"Test:Echo(1, 1)", "ToLua Error 'CHolder::Echo' Param 4 is not Bool."},
        {"Test:Echo(1, 1, true)", "ToLua Error 'CHolder::Echo' Param 5 is not String."},
        {"Test:Alias()", "ToLua Error 'CHolder::Inner' Param 2 is not Number."},
    });
}

TEST(Binder, CoversTheOddParameters) {
    ScriptClass test("Test", "CHolder");
    // A missing argument and one of the wrong type both give 9 for the number, but an explicit nil
    // counts as a given false for the flag.
    test.def("Optional", "a, b -> a, b",
             [](std::optional<int> a, std::optional<bool> b) { return std::pair(a.value_or(9), b.value_or(true)); });
    test.def("Untested", "number -> sum", [](lua::Untested<int> number) { return number + 1; });
    test.def("AsText", "number -> sum", [](lua::IntAsText number) { return number + 1; });
    test.def("OrNil", "text -> text", [](lua::TextOrNil text) { return text.value_or("none"); });
    // The value is clamped to 32 unsigned bits before its low byte is taken: 300 gives 300 - 256 =
    // 44, -5 gives 0, and 2^32 gives 255.
    test.def("Byte", "byte -> value", [](lua::Byte byte) { return byte.value; });
    // Rest counts from 0 after the first parameter. get raises an error for a missing value,
    // reported at its Lua position 3, while find gives an empty optional for the table.
    test.def("Rest", "first, rest... -> count, number, text", [](int, lua::Rest rest) -> lua::Results {
        return {rest.size(), *rest.get<int>(0), rest.find<std::string>(1).value_or("-")};
    });
    ExpectCalls({
        {"Test:Optional()", "9 true"},
        {"Test:Optional({}, nil)", "9 false"},
        {"Test:Untested()", "1"},
        {"Test:AsText('x'), Test:AsText('4'), Test:AsText(nil)", "1 5 1"},
        {"Test:AsText(true)", "ToLua Error 'CHolder::AsText' Param 2 is not String."},
        {"Test:OrNil(nil)", "none"},
        {"Test:Byte(300), Test:Byte(-5), Test:Byte(2^32)", "44 0 255"},
        {"Test:Rest(0, 4, {}, 6)", "3 4 -"},
        {"Test:Rest(0)", "ToLua Error 'CHolder::Rest' Param 3 is not Number."},
    });
}

TEST(Binder, SpreadsResultsAndGrowsTheStack) {
    ScriptClass test("Test", "CHolder");
    // An empty optional gives no value at all, not nil.
    test.def("Nothing", "-> nothing", [] { return std::optional<int>(); });
    test.def("Mixed", "-> values...", [] {
        return lua::Results{1.5F, true, "a", lua::Value()}.addEach(std::array{7, 8});
    });
    // Lua guarantees only a small number of free stack slots to a C function, so pushing 2001
    // values works only if the stack is grown first.
    test.def("Many", "count -> count, zeros...", [](int count) { return std::tuple(count, std::vector<int>(count)); });
    // The percent sign must come through unchanged, which it would not if the message were used as
    // a format.
    test.def("Raise", [] { throw lua::ScriptError("100%s plain"); });
    ExpectCalls({
        {"Test:Nothing()", ""},
        {"Test:Mixed()", "1.5 true a nil 7 8"},
        {"select('#', Test:Many(2000))", "2001"},
        {"Test:Raise()", "100%s plain"},
    });
}

TEST(Binder, EndsTheProcessWhenAClassWouldHaveANameTwice) {
    ScriptClass test("Test", "CHolder");
    constexpr auto kNames = "a, b, flag, text -> a, b, flag, text";
    test.def<Echo>("Echo", kNames);
    test.method<Echo>("Other", "b, flag, text -> a, b, flag, text");
    // Each death check runs its statement in a child process, so the bindings made above are still
    // intact for the next one.
    EXPECT_DEATH(test.def<Echo>("Echo", kNames), "Test.Echo is bound twice");
    EXPECT_DEATH(test.method<Echo>("Other", "b, flag, text -> a, b, flag, text"), "Test.Other is bound twice");
}

}  // namespace
}  // namespace tavimor
