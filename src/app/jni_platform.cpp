// The native methods through which the app's Java side reports on its channel, logins and payments. It calls them on
// the frame thread.
#include <jni.h>

#include "base/deployment.h"
#include "base/log.h"
#include "core/events.h"
#include "engine/java/jni_text.h"
#include "platform/java_reports.h"
#include "platform/orders.h"
#include "platform/payment.h"
#include "player/account_services.h"
#include "player/nearby.h"
#include "player/social_network.h"

using namespace tavimor;
using engine::java::fromJava;
using engine::java::toJava;

namespace {

// The message says in Chinese that the data passed in is empty. Callers return with it, so a
// missing string costs one warning and the report is dropped.
void LogNoData(std::string_view method) { LogWarning("{}---传入数据为空！", method); }

}  // namespace

extern "C" {

// A null string is passed on as an empty text, and the result goes back to Java unchanged.
JNIEXPORT jint Java_com_tavimor_PlatformHandler_SetPlatformInfo(JNIEnv* env, jclass, jstring json) {
    return SetPlatformInfo(fromJava(env, json).value_or(""));
}

JNIEXPORT jint Java_com_tavimor_PlatformHandler_LoginPlatformResultCB(JNIEnv* env, jclass, jstring json) {
    return TakePlatformLogin(fromJava(env, json).value_or(""));
}

JNIEXPORT jstring Java_com_tavimor_PlatformHandler_getGameData(JNIEnv* env, jclass) {
    return toJava(env, GetGameData());
}

JNIEXPORT void Java_com_tavimor_PlatformHandler_SendMacAddress(JNIEnv* env, jclass, jstring address) {
    // The check has to come before the dereference below, as fromJava returns an optional.
    if (!address) return LogNoData("Java_com_tavimor__SendMacAddress");
    RequestMACAddr(*fromJava(env, address));
}

// The scripts read the mail's text from the view themselves.
JNIEXPORT void Java_com_tavimor_PlatformHandler_SendMail(JNIEnv*, jclass, jstring) {}

JNIEXPORT void Java_com_tavimor_PlatformHandler_facebookLoginCallback(JNIEnv* env, jclass, jint result, jlong accountId,
                                                                      jstring name, jstring ticket) {
    // Both texts must be there, but the result code is not judged here: TakeFacebookLogin gets it
    // whatever its value.
    if (!name || !ticket) return LogNoData(__func__);
    TakeFacebookLogin(result, accountId, *fromJava(env, name), *fromJava(env, ticket));
}

JNIEXPORT void Java_com_tavimor_PlatformHandler_facebookLoginFriendsIdCallback(JNIEnv* env, jclass, jstring ids) {
    // Unlike the login callback, a null list is passed over without a warning.
    if (ids) RequestFaceBookFriend(*fromJava(env, ids));
}

JNIEXPORT void Java_com_tavimor_PlatformHandler_facebookShareCallback(JNIEnv*, jclass, jint state) {
    // Any state but 1 is dropped without an event or a log line.
    if (state == 1) RaiseEvent<GED_FACEBOOK_SHARE_SUCCESS>();
}

JNIEXPORT void Java_com_tavimor_PlatformHandler_setMyLoc(JNIEnv*, jclass, jdouble latitude, jdouble longitude,
                                                         jboolean notify) {
    // Stored before the event is raised, so that a listener reading the position finds the new
    // one. Java passes latitude first while the struct has longitude first; the named fields keep
    // the two from being swapped.
    Player<Nearby>().position = {.longitude = longitude, .latitude = latitude};
    if (notify) RaiseEvent<GED_SHAKE_IPHONE>();
}

JNIEXPORT void Java_com_tavimor_PlatformHandler_getSelectNearbyUser(JNIEnv*, jclass, jdouble latitude,
                                                                    jdouble longitude) {
    GetSelectNearbyUser({.longitude = longitude, .latitude = latitude});
}

JNIEXPORT void Java_com_tavimor_PlatformHandler_showUserInfo(JNIEnv*, jclass, jint index) {
    RaiseEvent<GED_SHOW_LBS_SHOW_USERINFO>(index);
}

JNIEXPORT jstring Java_com_tavimor_PlatformHandler_getTavimorPayUrl(JNIEnv* env, jclass, jstring product,
                                                                    jstring order) {
    // A null product or order becomes an empty text, so GetPayUrl is called in every case.
    return toJava(env, GetPayUrl(fromJava(env, product).value_or(""), fromJava(env, order).value_or("")));
}

// Both check URLs return the same setting, which is empty unless the deployment sets it.
JNIEXPORT jstring Java_com_tavimor_PlatformHandler_getTavimorPayCheckUrl1(JNIEnv* env, jclass) {
    return toJava(env, Deployment::Shared().payCheckHost);
}

JNIEXPORT jstring Java_com_tavimor_PlatformHandler_getTavimorPayCheckUrl2(JNIEnv* env, jclass) {
    return toJava(env, Deployment::Shared().payCheckHost);
}

JNIEXPORT void Java_com_tavimor_PlatformHandler_UniPayAsynResultCB(JNIEnv* env, jclass, jstring order, jstring detail,
                                                                   jint status) {
    if (!order || !detail) return LogNoData(__func__);
    const std::string orderId = *fromJava(env, order);
    // The detail only has to be non-empty; its content is neither read nor passed on. With status
    // 1, order "A1" and an empty detail, nothing is requested, and a status of 0 or less ends here
    // silently.
    if (status > 0 && !orderId.empty() && !fromJava(env, detail)->empty())
        OrderManager::GetInstance()->RequestUnCheckOrderResult(orderId);
}

JNIEXPORT void Java_com_tavimor_common_checkOrder(JNIEnv* env, jclass, jstring order, jint status) {
    if (!order) return LogNoData(__func__);
    const std::string orderId = *fromJava(env, order);
    // A positive status is not taken as proof of payment: it only leads to a request about the
    // order. With 0 or less there is no request, and the order is processed as unpaid at once.
    if (status > 0)
        OrderManager::GetInstance()->RequestUnCheckOrderResult(orderId);
    else
        OrderManager::GetInstance()->ProcUnCheckOrderResult(orderId, /*paid=*/false);
}

}  // extern "C"
