#pragma once

#include "engine/lua/objects.h"
#include "engine/lua/script_class.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

// Engine objects in bound functions. The object is kept alive for the length of the call.
//
//   T&                   a parameter; nil, a dead object or a failed cast ends the call with no effect and no results
//   T*                   a parameter for which those are null
//   T*, Ref<T>           a result; null is nil
//   Point, Size, Color3  results, one number per component
namespace tavimor::lua {

template <class T>
concept EngineObject = std::derived_from<T, engine::Object>;

// The class that a parameter of type T is tested for. ObjectClass<T> sets it.
template <class T>
inline const char* classNameOf = "Object";

// A script class whose values are objects of type T.
//
//     ObjectClass<Node> node("Node", "Node", "Object");
//     node.method<&Node::setVisible>("setVisible", "visible");
//     ObjectClass<Blink>("Blink", "Blink", "IntervalAction").constructor<float, int>("duration, blinks -> blink");
template <EngineObject T>
class ObjectClass : public ScriptClass {
public:
    // `prepareSelf` runs on the object after the argument tests of every method that is bound through this handle.
    ObjectClass(std::string_view name, std::string_view holder, std::string_view base,
                void (*prepareSelf)(engine::Object&) = nullptr)
        : ScriptClass(name, holder, base) {
        prepareSelf_ = prepareSelf;
        classNameOf<T> = registerObjectClass(
            name, [](const engine::Object* object) { return dynamic_cast<const T*>(object) != nullptr; });
    }

    // Class:create(...) makes an autoreleased T from the constructor of these parameters.
    template <class... Args>
    Binding& constructor(Named<T* (*)(Args...), 0> signature) {
        return def<&create<Args...>>("create", signature);
    }

private:
    template <class... Args>
    static T* create(Args... arguments) {
        return engine::create<T>(arguments...);
    }
};

template <EngineObject T>
struct Param<T> {
    static const char* kind() { return classNameOf<T>; }
    static bool test(lua_State* state, int index) { return isObject(state, index, kind()); }
    static engine::Ref<T> read(lua_State* state, int index) { return dynamic_cast<T*>(toObject(state, index)); }
};

template <EngineObject T>
struct Param<T*> : Param<std::remove_const_t<T>> {
    struct Argument {
        engine::Ref<engine::Object> held;
        T* object;

        explicit operator bool() const { return true; }
        T*& operator*() { return object; }
    };

    static Argument read(lua_State* state, int index) {
        engine::Object* object = toObject(state, index);
        return {object, dynamic_cast<T*>(object)};
    }
};

template <EngineObject T>
struct Result<T*> {
    static constexpr int kCount = 1;
    static std::string kind() { return classNameOf<T>; }
    static void push(lua_State* state, T* object) { pushObject(state, object); }
};

template <EngineObject T>
struct Result<engine::Ref<T>> : Result<T*> {};

template <>
struct Result<engine::Point> {
    static constexpr int kCount = 2;
    static std::string kind() { return "Number, Number"; }
    static void push(lua_State* state, engine::Point point) { lua::push(state, std::pair(point.x, point.y)); }
};

template <>
struct Result<engine::Size> {
    static constexpr int kCount = 2;
    static std::string kind() { return "Number, Number"; }
    static void push(lua_State* state, engine::Size size) { lua::push(state, std::pair(size.width, size.height)); }
};

template <>
struct Result<engine::Color3> {
    static constexpr int kCount = 3;
    static std::string kind() { return "Number, Number, Number"; }
    static void push(lua_State* state, engine::Color3 color) {
        lua::push(state, std::tuple(color.r, color.g, color.b));
    }
};

}  // namespace tavimor::lua
