#include "launcher/java_side.h"

#include <clocale>
#include <stdexcept>
#include <vector>

#include "engine/java/jni_bridge.h"

namespace tavimor::launcher {

JNIEnv* StartJava(const std::string& jarPath) {
    // The stand-in is tiny, so a quick start counts for more than a fast VM. -Xrs leaves Ctrl-C to us. On the boot
    // class path, the stand-in is read by the VM itself, without first starting up Java's own reader of jar files.
    std::vector<std::string> texts{"-Xbootclasspath/a:" + jarPath,
                                   "-Xrs",
                                   "-Xshare:auto",
                                   "-XX:+UseSerialGC",
                                   "-XX:TieredStopAtLevel=1",
                                   "-XX:-UsePerfData"};
    std::vector<JavaVMOption> options;
    options.reserve(std::size(texts));
    for (std::string& text : texts) options.push_back({.optionString = text.data()});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK) throw std::runtime_error("cannot start the Java VM");
    // The VM has adopted the user's locale, which would change how scripts read numbers and order texts.
    std::setlocale(LC_ALL, "C");
    engine::java::setBridge(new engine::java::JniBridge(vm));
    return static_cast<JNIEnv*>(env);
}

}  // namespace tavimor::launcher

// The VM raises and handles segmentation faults in its ordinary work, and never frees its own memory.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:detect_leaks=0";
}
