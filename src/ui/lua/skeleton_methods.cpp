/*
 * Publishes the skeleton widget to Lua. Apart from setZOrder, which acts on the widget's own node,
 * the methods reach through GetSkeleton to the sprite and act on that. Looping, playing and the
 * current frame are kept there, so what one call sets the next one meets. The sprite's PlayAction
 * both starts and stops: its first argument chooses which, and the meaning of the second depends
 * on it.
 */
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/skeleton.h"

namespace tavimor {
namespace {

// The second argument means remove here, not finishClean as when playing. A bare StopAction()
// removes the actions, so a later PlayAction has nothing paused to resume.
void StopAction(CUISkeleton& self, std::optional<bool> remove) {
    self.GetSkeleton().PlayAction(false, remove.value_or(true));
}

void ResetAction(CUISkeleton& self, std::optional<bool> finishClean, std::optional<bool> loop) {
    CSkeletonSprite& sprite = self.GetSkeleton();
    // Looping is written on every call, so ResetAction() also ends a loop that SetActionLoop(true)
    // had set.
    sprite.SetActionLoop(loop.value_or(false));
    sprite.PlayAction(true, finishClean.value_or(false));
    // Without this, a skeleton paused at frame 12 by StopAction(false) would resume from there
    // instead of starting over.
    sprite.SetCurrActionFrame(0);
}

void InitWithFile(CUISkeleton& self, std::string_view file) { self.GetSkeleton().InitWithSkeletonParts(file); }

}  // namespace

void OpenSkeletonClass() {
    auto skeleton = WidgetClass<CUISkeleton>("CUISkeleton", "CLuaUI_Skeleton");
    skeleton
        .method("PlayAction", "finishClean",
                [](CUISkeleton& self, bool clean) { self.GetSkeleton().PlayAction(true, clean); })
        .describe(
            "Plays the animation of every part, or resumes where StopAction(false) paused it. With finishClean true a "
            "part whose animation reaches its end without looping then shows no picture; with false it stays at its "
            "last frame.");
    skeleton.method<StopAction>("StopAction", "remove")
        .describe(
            "Stops the animation: with remove true, the default, its part actions are removed; with false they are "
            "paused, so that PlayAction resumes them.");
    skeleton
        .method("SetActionLoop", "loop", [](CUISkeleton& self, bool loop) { self.GetSkeleton().SetActionLoop(loop); })
        .describe("With true the animation starts over at its end; with false it ends there.");
    skeleton.method<ResetAction>("ResetAction", "finishClean, loop")
        .describe(
            "Plays the animation from frame 0: sets looping to loop, plays as PlayAction(finishClean) does, and shows "
            "frame 0; both are false when left out.");
    skeleton.method<InitWithFile>("InitWithFile", "file")
        .describe(
            "Shows the skeleton animation of that file of files/ in place of the present one; the one that is shown "
            "already changes nothing. When the window next comes to the stage, its layout's SkeletonFile comes back.");
    skeleton
        .method("SetCurrActionFrame", "frame",
                [](CUISkeleton& self, int frame) { self.GetSkeleton().SetCurrActionFrame(frame); })
        .describe("Shows that frame of every part at once, and plays on from there.");
    skeleton.method<&engine::Node::setZOrder>("setZOrder", "zOrder")
        .describe(
            "Sets the widget's drawing order among the nodes beside it: a higher number is drawn later, over the "
            "others.");
}

}  // namespace tavimor
