package com.tavimor;

import static com.tavimor.GameActivity.later;
import static com.tavimor.Scenario.record;

import java.io.IOException;
import java.net.HttpURLConnection;
import java.net.Proxy;
import java.net.URI;
import java.util.UUID;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Stands in for the channel's kits: a player who agrees to every login, share and purchase. Like the real ones, it
 * answers through the native methods a little later, on the frame thread.
 */
final class PlatformHandler extends RecordedCalls {
    private static final int OK = 1;
    private static final int FAILED = 0;
    private static final int PAY_TIMEOUT_MILLISECONDS = 5000;

    private static String mailText = "";
    private static boolean onFacebook;

    private PlatformHandler() {}

    // In the library.

    /** Before the game starts. Both return 1 when the JSON object was taken. */
    static native int SetPlatformInfo(String json);
    static native int LoginPlatformResultCB(String json);
    static native String getGameData();
    static native void SendMacAddress(String address);
    static native void SendMail(String text);

    static native String getTavimorPayUrl(String productId, String orderId);
    static native String getTavimorPayCheckUrl1();
    static native String getTavimorPayCheckUrl2();
    static native void UniPayAsynResultCB(String orderId, String detail, int status);

    static native void facebookLoginCallback(int result, long accountId, String accountName, String ticket);
    static native void facebookLoginFriendsIdCallback(String ids);
    static native void facebookShareCallback(int state);

    static native void setMyLoc(double latitude, double longitude, boolean notify);
    static native void getSelectNearbyUser(double latitude, double longitude);
    static native void showUserInfo(int index);

    // Called by the library.

    static void loginPlatform() {
        record("loginPlatform");
        later(PlatformHandler::reportLogin);
    }

    static void relogin() {
        record("relogin");
        later(PlatformHandler::reportLogin);
    }

    static int isVersionMatched() { return answer(1, "isVersionMatched"); }
    static String getMacAddress() { return answer("100000000001", "getMacAddress"); }
    static String getPacageInfo() { return answer("com.tavimor", "getPacageInfo"); }
    static String getAndroidDeviceTypeString() { return answer("desktop", "getAndroidDeviceTypeString"); }

    /** Compiled on the first purchase, as the start of the game has no use for regular expressions. */
    private static final class ProductId {
        static final Pattern PATTERN = Pattern.compile("\"ProductId\":\"([^\"]*)\"");
    }

    static String chargeDiamondsOn(String product) {
        Matcher id = ProductId.PATTERN.matcher(product);
        if (id.find()) {
            later(() -> pay(id.group(1)));
        }
        return answer("", "chargeDiamondsOn", product);
    }

    static String CallJavaIHaveGot(String order) { return answer("", "CallJavaIHaveGot", order); }

    static void showTextView(int a, int b, int c, int d, int e, String text, int f, int g, int h, int i) {
        record("showTextView", a, b, c, d, e, text, f, g, h, i);
        mailText = text;
    }

    static String getTextViewText() { return answer(mailText, "getTextViewText"); }

    static void showMapView(int a, int b, int c, int d) {
        record("showMapView", a, b, c, d);
        later(() -> setMyLoc(31.2, 121.5, false));
    }

    static void facebookLogin(int mode) {
        record("facebookLogin", mode);
        onFacebook = true;
        later(() -> facebookLoginCallback(OK, 3001, "Player", UUID.randomUUID().toString()));
    }

    static void facebookLogout() {
        record("facebookLogout");
        onFacebook = false;
    }

    static void facebookShare(String text1, String text2, String text3, String text4, String text5) {
        record("facebookShare", text1, text2, text3, text4, text5);
        later(() -> facebookShareCallback(OK));
    }

    static int isFacebookLogined() { return answer(onFacebook ? 1 : 0, "isFacebookLogined"); }
    static String getFacebookFriendsId() { return answer("", "getFacebookFriendsId"); }
    static String getFacebookFriendInfo(long id, String field) { return answer("", "getFacebookFriendInfo", id, field); }

    private static <T> T answer(T result, String method, Object... arguments) {
        record(method, arguments);
        return result;
    }

    private static void reportLogin() {
        LoginPlatformResultCB("""
                {"userId": "2001", "userName": "player", "nickName": "Player", "session": "%s"}
                """.formatted(UUID.randomUUID()));
    }

    /** Opening the stand-in server's payment page is all that it takes. */
    private static void pay(String productId) {
        String orderId = UUID.randomUUID().toString();
        if (opens(getTavimorPayUrl(productId, orderId))) {
            UniPayAsynResultCB(orderId, productId, OK);
        } else {
            common.checkOrder(orderId, FAILED);
        }
    }

    private static boolean opens(String url) {
        try {
            if (URI.create(url).toURL().openConnection(Proxy.NO_PROXY) instanceof HttpURLConnection page) {
                page.setConnectTimeout(PAY_TIMEOUT_MILLISECONDS);
                page.setReadTimeout(PAY_TIMEOUT_MILLISECONDS);
                page.setRequestProperty("Connection", "close");
                return page.getResponseCode() == HttpURLConnection.HTTP_OK;
            }
            return false;
        } catch (IOException | IllegalArgumentException unusable) {
            return false;
        }
    }
}
