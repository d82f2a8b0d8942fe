// The bridge against a real VM, calling methods of Java's own library and of the stand-in.
#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "base/files.h"
#include "launcher/java_side.h"
#include "support/engine/zip_files.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace tavimor {
namespace {

using engine::java::callStatic;
using engine::java::tryCallStatic;
using testing::HasSubstr;
using testing::Not;

class JavaBridge : public testing::Test {
protected:
    // A process can make one VM, which its tests share.
    static void SetUpTestSuite() {
        // -Xcheck:jni has the VM check each JNI call and report misuse, and -Xmx8m keeps the heap
        // so small that leaked references soon exhaust it. Both must be set before StartJava.
        setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni -Xmx8m", 1);
        launcher::StartJava(ParentFolder(TAVIMOR_LAUNCHER) + "../lib/tavimor.jar");
        // Read by the VM as it starts, and not meant for the launchers that other tests start.
        unsetenv("JAVA_TOOL_OPTIONS");
    }

    // Capturing anew for each test ties a complaint to the test that caused it.
    void SetUp() override { testing::internal::CaptureStdout(); }

    // The VM prints its complaints about misused JNI there.
    void TearDown() override { EXPECT_EQ(testing::internal::GetCapturedStdout(), ""); }

    // The percent codes show exactly which characters Java received, free of how the bridge
    // converts the result back.
    static std::string Encode(const std::string& text) {
        return callStatic<std::string>("java.net.URLEncoder", "encode", text, "UTF-8");
    }
    static std::string Decode(const std::string& text) {
        return callStatic<std::string>("java.net.URLDecoder", "decode", text, "UTF-8");
    }

    test::LogCapture log_;
};

TEST_F(JavaBridge, CarriesEveryType) {
    EXPECT_EQ(callStatic<int32_t>("java.lang.Math", "subtractExact", 70000, 1), 69999);
    // 2^40 does not fit in 32 bits, so a value cut to an int on the way would show.
    EXPECT_EQ(callStatic<int64_t>("java.lang.Math", "negateExact", int64_t{1} << 40), -(int64_t{1} << 40));
    EXPECT_EQ(callStatic<double>("java.lang.Math", "scalb", 0.75, 2), 3.0);
    EXPECT_TRUE(callStatic<bool>("java.lang.Boolean", "logicalXor", true, false));
    EXPECT_THAT(callStatic<std::vector<std::string>>("java.util.Locale", "getISOCountries"), testing::Contains("ZW"));
    // The property is not set, so Java returns null, which arrives as an empty string and, as the
    // last check shows, without a line in the log.
    EXPECT_EQ(callStatic<std::string>("java.lang.System", "getProperty", "is null"), "");
    EXPECT_EQ(log_.Text(), "");
}

TEST_F(JavaBridge, TextsAreValidBothWays) {
    // The length is 3 + 1 + 4 bytes; without it the string would end at the zero byte.
    const std::string text("中\0😀", 8);
    // JNI's own modified UTF-8 writes a zero as two bytes and an emoji as two halves of three
    // bytes each, so passing it through unconverted would fail here.
    EXPECT_EQ(Encode(text), "%E4%B8%AD%00%F0%9F%98%80");
    EXPECT_EQ(Decode("%E4%B8%AD%00%F0%9F%98%80"), text);

    EXPECT_EQ(Encode("\xd6\xd0z\xe4"), "%EF%BF%BD%EF%BF%BDz%EF%BF%BD");  // GBK, then a cut character
    EXPECT_EQ(callStatic<std::string>("java.lang.Character", "toString", 0xD83D), "\uFFFD");  // half a pair
}

TEST_F(JavaBridge, TheStandInListsTheFilesOfOneAssetFolder) {
    const test::TempDir dir;
    const std::string app = test::WriteZip(
        dir.Path("app.zip"),
        {{"assets/ui/b", "1"}, {"assets/ui/a", "1"}, {"assets/ui/en/c", "1"}, {"assets/uix", "1"}, {"ui/d", "1"}});
    using Names = std::vector<std::string>;
    // The slash after the folder is optional. Files in deeper folders are left out, so the empty
    // name gives only uix, and assets/uix does not count as part of ui.
    const std::pair<std::string, Names> cases[] = {{"ui/", {"a", "b"}}, {"ui", {"a", "b"}}, {"", {"uix"}}, {"no", {}}};
    for (const auto& [folder, names] : cases)
        EXPECT_EQ(callStatic<Names>("com.tavimor.Assets", "list", app, folder), names) << folder;
}

TEST_F(JavaBridge, SurvivesMissingMethodsAndExceptions) {
    // Starts at neither 0 nor a parsed value, so the 0 below must have been written by the call
    // that threw.
    int32_t result = 7;
    EXPECT_FALSE(tryCallStatic(result, "no.such.Class", "parseInt", "1"));
    // The signature follows from the C++ types, so a double looks for parseInt(D)I, which Integer
    // lacks.
    EXPECT_FALSE(tryCallStatic(result, "java.lang.Integer", "parseInt", 1.0));
    // True means that the method was found and called, even though it threw.
    EXPECT_TRUE(tryCallStatic(result, "java.lang.Integer", "parseInt", "secret ticket"));
    EXPECT_EQ(result, 0);
    EXPECT_THAT(log_.Text(), HasSubstr("parseInt(D)I: java.lang.NoSuchMethodError"));
    EXPECT_THAT(log_.Text(), HasSubstr("NumberFormatException"));
    // Java's message for this exception quotes the text it could not parse, so the log must name
    // the exception without its message.
    EXPECT_THAT(log_.Text(), Not(HasSubstr("secret")));
    // An exception left pending would upset this next call.
    EXPECT_EQ(callStatic<int32_t>("java.lang.Integer", "parseInt", "12"), 12);
}

TEST_F(JavaBridge, KeepsNoReferences) {
    // Twice the VM's heap in all.
    const std::string text(256 * 1024, 'x');
    // The default value comes back as the result, so each round passes 256 KiB both ways. This
    // thread never returns to Java, which would free its local references, so the bridge has to
    // release them itself.
    for (int call = 0; call < 64; ++call)
        ASSERT_EQ(callStatic<std::string>("java.lang.System", "getProperty", "absent", text).size(), text.size());
}

TEST_F(JavaBridge, AttachesAThreadUntilItEnds) {
    const auto threads = [] { return callStatic<int32_t>("java.lang.Thread", "activeCount"); };
    const int32_t before = threads();
    // The new thread's first call attaches it, and so it counts itself. Had it not detached by the
    // time join returns, the count below would still be one higher.
    std::thread([&] { EXPECT_EQ(threads(), before + 1); }).join();
    EXPECT_EQ(threads(), before);
}

}  // namespace
}  // namespace tavimor
