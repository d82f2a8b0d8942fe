#pragma once

#include <cstdint>
#include <string>

// What the game asks of the app's Java side. Texts are UTF-8; a missing method gives an empty result. Main thread only.
namespace tavimor {

// The channel's platform. A login's result comes back through the native method LoginPlatformResultCB.
void loginPlatformJNI();
void reLoginPlatformJNI();
void openPlatformAccountCenterJNI();
void openPlatformBbsJNI();
// For the channels whose kits want to follow the player; those of this build do not.
void sendDataToPlatformJNI(const std::string& data);
void createRoleJNI();
void enterGameJNI();

// The app and the device.
void checkApkVersionJNI();
int32_t isApkVersionMatchedJNI();
void updateApkJNI(const std::string& url);
void gotoGrade();
std::string getMacAddressJNI();
std::string getProductBundleIdentifierJNI();
std::string getDeviceTypeStringJNI();

// Payments.
void openPaymentWindowJNI(const std::string& productJson);
// Confirms that the order has been delivered.
void CallJavaIHaveGot(const std::string& orderId);
void buyAmbrelCardJni();

// Native views over the game. Only the Java side gives their numbers a meaning.
struct ViewFrame {
    int32_t a = 0, b = 0, c = 0, d = 0;
};

void showWebViewJNI(ViewFrame frame, const std::string& url);
void hideWebViewJNI();
void showMailViewJNI(ViewFrame frame, int32_t e, const std::string& text, int32_t f, int32_t g, int32_t h, int32_t i);
void hideMailViewJNI();
void setMailViewEditableJNI(bool editable);
std::string getMailViewTextJNI();
void showMapViewJNI(ViewFrame frame);
void hideMapViewJNI();
// Puts a player on the map: the one at `place` of `count`.
void addNearByUserInfo(double position1, double position2, int32_t userId, const std::string& icon, int32_t place,
                       int32_t count, int64_t secondId);

// The social network. Results come back through the native methods facebookLoginCallback and facebookShareCallback.
void facebookLoginJNI(int32_t mode);
void facebookBindJNI();
void facebookLogoutJNI();
bool isFacebookLoginedJNI();
void facebookShareJNI(const std::string& text1, const std::string& text2, const std::string& text3,
                      const std::string& text4, const std::string& text5);
std::string getFacebookFriendInfoJNI(int64_t friendId, const std::string& field);
// Separated by commas.
std::string getFacebookFriendsIdJNI();

// Analytics: a record that has a Java method of its own, or a named event.
#define RECORD(method) void method##Jni();
#define RECORD_NUMBER(method) void method##Jni(int32_t value);
#include "core/analytics_list.inc"
#undef RECORD
#undef RECORD_NUMBER
void RecordUserLoginJni(const std::string& accountName, int32_t level);
void RecordTalkingDataRecordJni(const std::string& event, const std::string& label);

}  // namespace tavimor
