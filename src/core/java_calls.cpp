/*
 * Each function here forwards to one static method of a single Java class, through Call or, where
 * a missing method is to be logged, through CallOrComplain. The Java names are plain strings that
 * the compiler cannot check, and several differ from the C++ names, as with hideMailViewJNI and
 * "hideTextView". Renaming a function here therefore leaves the Java side alone, while changing a
 * string does not.
 */
#include "core/java_calls.h"

#include "base/json.h"
#include "base/log.h"
#include "engine/java/java.h"

namespace tavimor {
namespace {

constexpr const char* kHandlerClass = "com.tavimor.PlatformHandler";

// Result cannot be deduced from the arguments, so a caller that expects a value names its type;
// std::monostate stands for no value. JNI finds a method by its name and signature, return type
// included, so the C++ types of the arguments and the result matter as much as the name.
template <class Result = std::monostate>
Result Call(const char* method, const auto&... arguments) {
    return engine::java::callStatic<Result>(kHandlerClass, method, arguments...);
}

template <class Result = std::monostate>
Result CallOrComplain(const char* name, const char* method, const auto&... arguments) {
    // Value-initialised, so that a failed call has a defined result to return: 0 for a number, ""
    // for a text.
    Result result{};
    if (!engine::java::tryCallStatic(result, kHandlerClass, method, arguments...))
        LogError("jni error! cannot find {} method", name);
    return result;
}

}  // namespace

void loginPlatformJNI() { Call("loginPlatform"); }
void reLoginPlatformJNI() { Call("relogin"); }
void openPlatformAccountCenterJNI() { Call("enterPlatformUserInfPage"); }
void openPlatformBbsJNI() { Call("enterPlatformForum"); }
void sendDataToPlatformJNI(const std::string& data) { Call("sendDefaultDataToSdk", data); }
void createRoleJNI() { Call("createRole"); }
void enterGameJNI() { Call("enterGame"); }

void checkApkVersionJNI() { Call("checkVersion"); }
int32_t isApkVersionMatchedJNI() { return Call<int32_t>("isVersionMatched"); }
void updateApkJNI(const std::string& url) { Call("updateAPK", url); }
void gotoGrade() { CallOrComplain("gotoGrade", "gotoGrade"); }
std::string getMacAddressJNI() { return Call<std::string>("getMacAddress"); }
std::string getProductBundleIdentifierJNI() { return Call<std::string>("getPacageInfo"); }  // Java's spelling.
std::string getDeviceTypeStringJNI() { return Call<std::string>("getAndroidDeviceTypeString"); }

// The result is dropped, but its type is still stated because it belongs to the Java method's
// signature.
void openPaymentWindowJNI(const std::string& productJson) { Call<std::string>("chargeDiamondsOn", productJson); }
void buyAmbrelCardJni() { CallOrComplain("buyAmbrelCardJni", "buyAmbrelCard"); }

void CallJavaIHaveGot(const std::string& orderId) {
    Json::Value order;
    // The id goes in as a JSON string even when it is all digits: order 42 becomes a member OrDer
    // with the value "42".
    order["OrDer"] = orderId;  // Spelt as the Java side reads it.
    CallOrComplain<std::string>("CallJavaIHaveGot", "CallJavaIHaveGot", CompactJson(order));
}

void showWebViewJNI(ViewFrame frame, const std::string& url) {
    Call("showWebPage", frame.a, frame.b, frame.c, frame.d, url);
}
void hideWebViewJNI() { Call("hideWebPage"); }

void showMailViewJNI(ViewFrame frame, int32_t e, const std::string& text, int32_t f, int32_t g, int32_t h, int32_t i) {
    // The order is Java's: the text stands between e and f, after the four numbers of the frame.
    Call("showTextView", frame.a, frame.b, frame.c, frame.d, e, text, f, g, h, i);
}
void hideMailViewJNI() { Call("hideTextView"); }
void setMailViewEditableJNI(bool editable) { Call("setTextViewEnable", editable); }
std::string getMailViewTextJNI() { return Call<std::string>("getTextViewText"); }

void showMapViewJNI(ViewFrame frame) { Call("showMapView", frame.a, frame.b, frame.c, frame.d); }
void hideMapViewJNI() { Call("hideMapView"); }

void addNearByUserInfo(double position1, double position2, int32_t userId, const std::string& icon, int32_t place,
                       int32_t count, int64_t secondId) {
    // The icon is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    LogInfo("{}", icon);
    Call("addNearByUserInfo", position1, position2, userId, icon, place, count, secondId);
}

void facebookLoginJNI(int32_t mode) { Call("facebookLogin", mode); }
void facebookBindJNI() { Call("facebookBind"); }
void facebookLogoutJNI() { Call("facebookLogout"); }
// Java answers with a number, and anything but 0 counts as logged in. If the call fails, the
// result stays 0 and the player counts as logged out.
bool isFacebookLoginedJNI() { return CallOrComplain<int32_t>("isFacebookLogined", "isFacebookLogined") != 0; }
void facebookShareJNI(const std::string& text1, const std::string& text2, const std::string& text3,
                      const std::string& text4, const std::string& text5) {
    Call("facebookShare", text1, text2, text3, text4, text5);
}
std::string getFacebookFriendInfoJNI(int64_t friendId, const std::string& field) {
    return Call<std::string>("getFacebookFriendInfo", friendId, field);
}
std::string getFacebookFriendsIdJNI() { return Call<std::string>("getFacebookFriendsId"); }

// An entry RECORD(Foo) becomes fooless boilerplate: a function FooJni that calls the Java method
// "Foo". The header expands the same list into the declarations, so a new record needs one line
// there and a Java method of exactly that name.
#define RECORD(method) \
    void method##Jni() { Call(#method); }
#define RECORD_NUMBER(method) \
    void method##Jni(int32_t value) { Call(#method, value); }
#include "core/analytics_list.inc"
#undef RECORD
#undef RECORD_NUMBER

// Written out by hand, as the two macros cover only records with no argument or one number.
void RecordUserLoginJni(const std::string& accountName, int32_t level) { Call("RecordUserLogin", accountName, level); }
void RecordTalkingDataRecordJni(const std::string& event, const std::string& label) {
    Call("TalkingDataRecord", event, label);
}

}  // namespace tavimor
