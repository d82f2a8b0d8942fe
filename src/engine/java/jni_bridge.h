#pragma once

#include <jni.h>

#include "engine/java/java.h"

namespace tavimor::engine::java {

// Carries calls out in a real Java VM, attaching the calling thread when it has to. Each call looks its method up
// anew and leaves no local reference and no pending exception behind.
class JniBridge : public Bridge {
public:
    explicit JniBridge(JavaVM* vm) : vm_(vm) {}

    bool invoke(Call& call) override;

private:
    JNIEnv* environment() const;

    JavaVM* vm_;
};

}  // namespace tavimor::engine::java
