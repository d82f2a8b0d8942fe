package com.tavimor;

import java.io.IOException;
import java.util.ArrayDeque;
import java.util.Queue;

/** Stands in for the app's activity: the launcher drives it, and it drives the library. Single-threaded. */
final class GameActivity {
    private static final Queue<Runnable> pending = new ArrayDeque<>();
    private static String archivePath;
    private static String language;
    private static boolean finishing;

    private GameActivity() {}

    /** Runs the task before the next frame, as a platform service answers some time after it was asked. */
    static void later(Runnable task) {
        pending.add(task);
    }

    // Called by the launcher.

    static void onCreate(String library, String appArchive, String writableFolder, String channel, String code) {
        archivePath = appArchive;
        language = code;
        System.load(library);
        GameRenderer.nativeSetPaths(appArchive, writableFolder);
        PlatformHandler.SetPlatformInfo(channel);
    }

    static void onSurfaceCreated(int width, int height) {
        GameRenderer.nativeInit(width, height);
    }

    static void onStep(double seconds) {
        for (int due = pending.size(); due > 0; due--) {
            pending.remove().run();
        }
        GameRenderer.nativeStep((float) seconds);
    }

    static boolean isFinishing() {
        return finishing;
    }

    static void onDraw() {
        GameRenderer.nativeDraw();
    }

    static void onTouch(int phase, double x, double y) {
        GameRenderer.nativeTouch(phase, 0, (float) x, (float) y);
    }

    static void onText(String text) {
        GameRenderer.nativeInsertText(text);
    }

    static void onBackspace() {
        GameRenderer.nativeDeleteBackward();
    }

    static void onPause() {
        GameRenderer.nativeOnPause();
    }

    static void onResume() {
        GameRenderer.nativeOnResume();
    }

    // Called by the library.

    static String getVersionName() {
        return "1.0.0";
    }

    static String getCurrentLanguage() {
        return language;
    }

    static String[] getFileInDir(String folder) throws IOException {
        return Assets.list(archivePath, folder);
    }

    static void finishGame() {
        Scenario.record("finishGame");
        finishing = true;
    }

    static void openURL(String url) {
        Scenario.record("openURL", url);
    }

    static void setLimitInputCount(int limit) {
        Scenario.record("setLimitInputCount", limit);
    }

    static void setKeyboardOpen(boolean open) {
        Scenario.record("setKeyboardOpen", open);
    }
}
