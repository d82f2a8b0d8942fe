// The native methods of com.tavimor.GameRenderer, through which the Java side runs the game. All are called on the one
// thread that holds the GL context.
#include <jni.h>

#include "app/game_application.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/java/java.h"
#include "engine/java/jni_bridge.h"
#include "engine/java/jni_text.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "engine/system/files.h"
#include "engine/system/message_box_view.h"
#include "engine/text/input_method.h"

namespace {

using namespace tavimor::engine;

// The values of GameRenderer's TOUCH_ constants.
enum class TouchPhase : jint { Down, Move, Up, Cancel };

struct Game {
    tavimor::CGameApplication application;
    Renderer renderer;
    MessageBoxView messageBox;
};

// Null until there is something to draw on; never destroyed.
Game* game = nullptr;

void ConnectKeyboard() {
    InputMethod::shared().setKeyboard({
        .show =
            [](int inputLimit) {
                java::callStatic(java::kActivityClass, "setLimitInputCount", inputLimit);
                java::callStatic(java::kActivityClass, "setKeyboardOpen", true);
            },
        .hide = [] { java::callStatic(java::kActivityClass, "setKeyboardOpen", false); },
    });
}

void DispatchTouch(TouchPhase phase, const TouchPoint& point) {
    TouchDispatcher& touches = Director::shared().touches();
    switch (phase) {
        case TouchPhase::Down: return touches.touchesBegan({&point, 1});
        case TouchPhase::Move: return touches.touchesMoved({&point, 1});
        case TouchPhase::Up: return touches.touchesEnded({&point, 1});
        case TouchPhase::Cancel: return touches.touchesCancelled({&point, 1});
    }
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    java::setBridge(new java::JniBridge(vm));
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_com_tavimor_GameRenderer_nativeSetPaths(JNIEnv* env, jclass, jstring archive,
                                                            jstring writableFolder) {
    Files::shared().setArchivePath(java::fromJava(env, archive).value_or(""));
    Files::shared().setWritableFolder(java::fromJava(env, writableFolder).value_or(""));
}

// Called again whenever the GL context has been lost and made anew.
JNIEXPORT void Java_com_tavimor_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    if (game) {
        Renderer::contextRecreated();
        Director::shared().notifications().postNotification(kContextRestoredNotification);
        return;
    }
    Director::shared().setWinSize({static_cast<float>(width), static_cast<float>(height)});
    ConnectKeyboard();
    game = new Game;
    game->application.didFinishLaunching();
}

JNIEXPORT void Java_com_tavimor_GameRenderer_nativeStep(JNIEnv*, jclass, jfloat seconds) {
    Director::shared().step(seconds);
}

JNIEXPORT void Java_com_tavimor_GameRenderer_nativeDraw(JNIEnv*, jclass) {
    if (!game) return;
    const Size window = Director::shared().getWinSize();
    game->renderer.beginFrame(window);
    Director::shared().draw(game->renderer);
    game->messageBox.draw(game->renderer, window);
    game->renderer.endFrame();
}

// A finger that comes down on a message box only dismisses it; one that was down before still ends as usual.
JNIEXPORT void Java_com_tavimor_GameRenderer_nativeTouch(JNIEnv*, jclass, TouchPhase phase, jint finger, jfloat x,
                                                         jfloat y) {
    if (phase == TouchPhase::Down && MessageBoxes::shared().blocksTouches())
        return MessageBoxes::shared().dismissFront();
    DispatchTouch(phase, {finger, {x, y}});
}

JNIEXPORT void Java_com_tavimor_GameRenderer_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    InputMethod::shared().insertText(java::fromJava(env, text).value_or(""));
}

JNIEXPORT void Java_com_tavimor_GameRenderer_nativeDeleteBackward(JNIEnv*, jclass) {
    InputMethod::shared().deleteBackward();
}

JNIEXPORT void Java_com_tavimor_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    if (game) game->application.didEnterBackground();
}

JNIEXPORT void Java_com_tavimor_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (game) game->application.willEnterForeground();
}

}  // extern "C"
