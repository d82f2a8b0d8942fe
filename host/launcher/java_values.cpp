/*
 * Carries values between a Lua stack and the static Java methods of the scenario class. Lua
 * arguments become an Object array, and the result comes back as one Lua value, with arrays as
 * nested tables. A Java exception on the way becomes a Lua error.
 */
#include "launcher/java_values.h"

#include <lua.hpp>
#include <string>

#include "engine/java/jni_text.h"

namespace tavimor::launcher {
namespace {

namespace java = engine::java;

// Frees the Java references made during its life. Any call into Java goes through it, so that no exception is missed.
class Frame {
public:
    Frame(JNIEnv* env, lua_State* state) : env_(env), state_(state) { env_->PushLocalFrame(kCapacity); }
    ~Frame() { env_->PopLocalFrame(nullptr); }

    template <class... Args>
    jobject CallStatic(const char* className, const char* method, const char* signature, Args... arguments) {
        jclass owner = env_->FindClass(className);
        return Checked(
            env_->CallStaticObjectMethod(owner, env_->GetStaticMethodID(owner, method, signature), arguments...));
    }

    // Numbers go as Double, even whole ones, so 2 arrives as 2.0. Nil, tables, functions and the
    // other types arrive as null.
    jobject ToJava(int index) {
        switch (lua_type(state_, index)) {
            case LUA_TSTRING: return java::toJava(env_, lua_tostring(state_, index));
            case LUA_TNUMBER:
                return CallStatic("java/lang/Double", "valueOf", "(D)Ljava/lang/Double;", lua_tonumber(state_, index));
            case LUA_TBOOLEAN:
                return CallStatic("java/lang/Boolean", "valueOf", "(Z)Ljava/lang/Boolean;",
                                  lua_toboolean(state_, index));
            default: return nullptr;
        }
    }

    // Leaves one value on the stack, calling itself through PushList for nested arrays. Booleans
    // and numbers pass through their Java text, so an Integer 7 becomes "7" and then 7.0; any
    // other object stays as its text.
    void Push(jobject value) {
        Frame inner(env_, state_);
        // Two slots for each level of nesting: a list's table and the element above it.
        luaL_checkstack(state_, 2, "Java value");
        if (!value) return lua_pushnil(state_);
        if (Is(value, "[Ljava/lang/Object;")) return PushList(static_cast<jobjectArray>(value));
        const std::string text = TextOf(value);
        if (Is(value, "java/lang/Boolean")) return lua_pushboolean(state_, text == "true");
        if (Is(value, "java/lang/Number")) return lua_pushnumber(state_, std::stod(text));
        lua_pushlstring(state_, text.data(), text.size());
    }

private:
    static constexpr jint kCapacity = 64;

    bool Is(jobject value, const char* className) { return env_->IsInstanceOf(value, env_->FindClass(className)); }

    std::string TextOf(jobject value) {
        jobject text = CallStatic("java/lang/String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;", value);
        return java::fromJava(env_, static_cast<jstring>(text)).value_or("");
    }

    void PushList(jobjectArray list) {
        lua_newtable(state_);
        for (jsize i = 0; i < env_->GetArrayLength(list); ++i) {
            // The element's reference is made outside the frame that Push opens, so without this
            // one a long list would pile up references until the whole list is done.
            Frame element(env_, state_);
            Push(env_->GetObjectArrayElement(list, i));
            lua_rawseti(state_, -2, i + 1);
        }
    }

    // The exception is cleared before TextOf, since that calls Java again, which JNI forbids while
    // one is pending. luaL_error does not return.
    jobject Checked(jobject result) {
        if (!env_->ExceptionCheck()) return result;
        jthrowable exception = env_->ExceptionOccurred();
        env_->ExceptionClear();
        luaL_error(state_, "%s", TextOf(exception).c_str());
        return nullptr;
    }

    JNIEnv* env_;
    lua_State* state_;
};

constexpr const char* kScenarioClass = "com/tavimor/Scenario";

}  // namespace

int CallNativeFromLua(JNIEnv* env, lua_State* state) {
    // A number here is turned into a string in place, so Java gets a String first; anything else
    // but a string raises a Lua error.
    luaL_checkstring(state, 1);
    Frame frame(env, state);
    const int count = lua_gettop(state);
    jobjectArray values = env->NewObjectArray(count, env->FindClass("java/lang/Object"), nullptr);
    // Lua counts from 1 and Java from 0: ("a", nil, true) fills slots 0 to 2, with null in slot 1.
    for (int i = 0; i < count; ++i) env->SetObjectArrayElement(values, i, frame.ToJava(i + 1));
    frame.Push(frame.CallStatic(kScenarioClass, "callNative", "([Ljava/lang/Object;)Ljava/lang/Object;", values));
    return 1;
}

int PushJavaCalls(JNIEnv* env, lua_State* state) {
    Frame frame(env, state);
    frame.Push(frame.CallStatic(kScenarioClass, "takeCalls", "()Ljava/lang/Object;"));
    return 1;
}

}  // namespace tavimor::launcher
