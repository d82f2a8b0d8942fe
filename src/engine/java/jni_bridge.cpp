/*
 * Carries a call into the Java VM and brings its result back as a C++ value. invoke() gets an
 * environment for the thread, opens a frame for local references, looks the method up, converts
 * the arguments and lets Invoker pick the JNI function by the type held in call.result. Exceptions
 * are cleared after the lookup and again after the call, because JNI permits few functions while
 * one is pending.
 */
#include "engine/java/jni_bridge.h"

#include <algorithm>

#include "base/log.h"
#include "engine/java/jni_text.h"

namespace tavimor::engine::java {
namespace {

// Releases every local reference made while it lives.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == JNI_OK) {}
    ~LocalFrame() {
        // Popping after a failed push would close a frame that belongs to the caller.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }

private:
    JNIEnv* env_;
    bool pushed_;
};

// The VM waits at exit for attached threads, so one that we attached detaches when it ends.
struct Attachment {
    JavaVM* vm;
    ~Attachment() { vm->DetachCurrentThread(); }
};

// Only the class of the exception: its message may quote a token or an order.
std::string exceptionName(JNIEnv* env, jthrowable exception) {
    const jclass type = env->GetObjectClass(exception);
    const jmethodID getName = env->GetMethodID(env->GetObjectClass(type), "getName", "()Ljava/lang/String;");
    const auto name = static_cast<jstring>(env->CallObjectMethod(type, getName));
    if (!env->ExceptionCheck()) return fromJava(env, name).value_or("");
    env->ExceptionClear();
    return "an exception";
}

// True when an exception was pending.
bool clearException(JNIEnv* env, const Call& call) {
    const jthrowable exception = env->ExceptionOccurred();
    if (!exception) return false;
    // Clearing comes before the log line, since describing the exception makes JNI calls that must
    // not run while one is pending.
    env->ExceptionClear();
    LogError("Java: {}.{}{}: {}", call.className, call.method, call.signature(), exceptionName(env, exception));
    return true;
}

jvalue toArgument(JNIEnv* env, const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* number = std::get_if<int32_t>(&value)) return {.i = *number};
    if (const auto* number = std::get_if<int64_t>(&value)) return {.j = *number};
    if (const auto* number = std::get_if<double>(&value)) return {.d = *number};
    // Void and String[] do not work as arguments: std::get throws for them.
    return {.l = toJava(env, std::get<std::string>(value))};
}

std::string textOf(JNIEnv* env, jobject text) { return fromJava(env, static_cast<jstring>(text)).value_or(""); }

// Calls the JNI variant that fits the type of the result it is applied to.
struct Invoker {
    JNIEnv* env;
    jclass type;
    jmethodID method;
    const jvalue* arguments;

    Value operator()(std::monostate none) const {
        env->CallStaticVoidMethodA(type, method, arguments);
        return none;
    }
    Value operator()(bool) const { return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE; }
    Value operator()(int32_t) const { return env->CallStaticIntMethodA(type, method, arguments); }
    Value operator()(int64_t) const { return int64_t{env->CallStaticLongMethodA(type, method, arguments)}; }
    Value operator()(double) const { return env->CallStaticDoubleMethodA(type, method, arguments); }
    Value operator()(const std::string&) const { return textOf(env, object()); }

    Value operator()(const std::vector<std::string>&) const {
        const auto array = static_cast<jobjectArray>(object());
        std::vector<std::string> texts(array ? env->GetArrayLength(array) : 0);
        for (size_t index = 0; index < texts.size(); ++index) {
            // A frame for each element frees its string at once, so a long array does not pile up
            // references.
            const LocalFrame frame(env, 1);
            texts[index] = textOf(env, env->GetObjectArrayElement(array, static_cast<jsize>(index)));
        }
        return texts;
    }

    jobject object() const {
        const jobject result = env->CallStaticObjectMethodA(type, method, arguments);
        // After an exception the returned reference must not be used, and null keeps the callers
        // from making further JNI calls on it.
        return env->ExceptionCheck() ? nullptr : result;
    }
};

}  // namespace

JNIEnv* JniBridge::environment() const {
    void* env = nullptr;
    if (vm_->GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED && vm_->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        // Constructed once per thread, and only where the attach above succeeded, so a thread that
        // was already attached is not detached here.
        thread_local const Attachment attachment{vm_};
    }
    return static_cast<JNIEnv*>(env);
}

bool JniBridge::invoke(Call& call) {
    JNIEnv* env = environment();
    if (!env) return false;
    constexpr jint kOwnReferences = 8;  // The class, the result, and what describing an exception takes.
    // Each argument may take one reference for its string, so three arguments make room for 11.
    const LocalFrame frame(env, kOwnReferences + static_cast<jint>(call.arguments.size()));

    std::string path = call.className;
    std::ranges::replace(path, '.', '/');
    const jclass type = env->FindClass(path.c_str());
    const jmethodID method = type ? env->GetStaticMethodID(type, call.method, call.signature().c_str()) : nullptr;
    // An unknown class or method shows up as a pending exception, so this test also keeps a null
    // type or method from the call below.
    if (clearException(env, call)) return false;

    std::vector<jvalue> arguments;
    for (const Value& argument : call.arguments) arguments.push_back(toArgument(env, argument));
    Value result = std::visit(Invoker{env, type, method, arguments.data()}, call.result);
    // After an exception call.result keeps its empty value. The answer is still true, since the
    // method exists.
    if (!clearException(env, call)) call.result = std::move(result);
    return true;
}

}  // namespace tavimor::engine::java
