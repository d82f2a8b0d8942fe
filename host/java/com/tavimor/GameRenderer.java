package com.tavimor;

/** The library's entry points for running the game. All are called on the thread that holds the GL context. */
final class GameRenderer {
    static final int TOUCH_DOWN = 0;
    static final int TOUCH_MOVE = 1;
    static final int TOUCH_UP = 2;
    static final int TOUCH_CANCEL = 3;

    private GameRenderer() {}

    /** Before the first {@link #nativeInit}. */
    static native void nativeSetPaths(String appArchive, String writableFolder);

    /** Starts the game; later calls say that the GL context has been made anew. */
    static native void nativeInit(int width, int height);

    static native void nativeStep(float seconds);

    static native void nativeDraw();

    /** In pixels from the top left. */
    static native void nativeTouch(int phase, int finger, float x, float y);

    static native void nativeInsertText(String text);

    static native void nativeDeleteBackward();

    static native void nativeOnPause();

    static native void nativeOnResume();
}
