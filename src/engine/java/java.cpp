/*
 * Builds JNI signatures from the C++ types of a call's values and passes calls to the bridge in
 * use, which is not owned.
 */
#include "engine/java/java.h"

#include <utility>

namespace tavimor::engine::java {
namespace {

Bridge* currentBridge = nullptr;

const char* typeSignature(const Value& value) {
    // Entries follow the order of Value's alternatives; the assertion checks only their number.
    constexpr const char* kSignatures[] = {"V", "Z", "I", "J", "D", "Ljava/lang/String;", "[Ljava/lang/String;"};
    static_assert(std::size(kSignatures) == std::variant_size_v<Value>);
    return kSignatures[value.index()];
}

}  // namespace

std::string Call::signature() const {
    // An int and a string with a bool result give (ILjava/lang/String;)Z.
    std::string text = "(";
    for (const Value& argument : arguments) text += typeSignature(argument);
    return text + ')' + typeSignature(result);
}

Bridge* setBridge(Bridge* bridge) { return std::exchange(currentBridge, bridge); }

bool invoke(Call& call) { return currentBridge && currentBridge->invoke(call); }

}  // namespace tavimor::engine::java
