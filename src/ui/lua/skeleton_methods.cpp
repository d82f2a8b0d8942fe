#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/skeleton.h"

namespace tavimor {
namespace {

void StopAction(CUISkeleton& self, std::optional<bool> remove) {
    self.GetSkeleton().PlayAction(false, remove.value_or(true));
}

void ResetAction(CUISkeleton& self, std::optional<bool> finishClean, std::optional<bool> loop) {
    CSkeletonSprite& sprite = self.GetSkeleton();
    sprite.SetActionLoop(loop.value_or(false));
    sprite.PlayAction(true, finishClean.value_or(false));
    sprite.SetCurrActionFrame(0);
}

void InitWithFile(CUISkeleton& self, std::string_view file) { self.GetSkeleton().InitWithSkeletonParts(file); }

}  // namespace

void OpenSkeletonClass() {
    auto skeleton = WidgetClass<CUISkeleton>("CUISkeleton", "CLuaUI_Skeleton");
    skeleton.method("PlayAction", "finishClean",
                    [](CUISkeleton& self, bool clean) { self.GetSkeleton().PlayAction(true, clean); });
    skeleton.method<StopAction>("StopAction", "remove");
    skeleton.method("SetActionLoop", "loop",
                    [](CUISkeleton& self, bool loop) { self.GetSkeleton().SetActionLoop(loop); });
    skeleton.method<ResetAction>("ResetAction", "finishClean, loop");
    skeleton.method<InitWithFile>("InitWithFile", "file");
    skeleton.method("SetCurrActionFrame", "frame",
                    [](CUISkeleton& self, int frame) { self.GetSkeleton().SetCurrActionFrame(frame); });
    skeleton.method<&engine::Node::setZOrder>("setZOrder", "zOrder");
}

}  // namespace tavimor
