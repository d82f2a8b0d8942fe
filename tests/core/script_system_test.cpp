#include "core/script_system.h"

#include <gtest/gtest.h>

namespace tavimor {
namespace {

TEST(ScriptSystem, OnlyScriptsWithAnExpectedDigestAreChecked) {
    CScriptSystem& scripts = *CScriptSystem::SharedManager();
    scripts.expectedDigests["login"] = "900150983CD24FB0D6963F7D28E17F72";
    EXPECT_TRUE(scripts.CheckLuaMD5("login", "abc"));
    EXPECT_FALSE(scripts.CheckLuaMD5("login", "abd"));
    EXPECT_TRUE(scripts.CheckLuaMD5("shop", "abd"));
}

}  // namespace
}  // namespace tavimor
