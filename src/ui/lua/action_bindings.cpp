#include "ui/lua/action_bindings.h"

#include "engine/lua/object_class.h"
#include "resources/frame_lookup.h"
#include "skeleton/part_action.h"
#include "skeleton/skeleton_cache.h"
#include "ui/actions/counters.h"
#include "ui/actions/flow.h"
#include "ui/actions/rolls.h"

namespace tavimor {
namespace {

using lua::ObjectClass;

constexpr std::string_view kInstant = "InstantAction";
constexpr std::string_view kInterval = "IntervalAction";

CSkeletonKeyFrameData* LoadSkeleton(std::string_view file) {
    return CSkeletonDataCache::sharedSkeletonDataCache()->LoadSkeletonParts(file);
}

// Replaces the image that a part shows at a frame, for every sprite of that skeleton.
void SetKeyFrameAnim(std::string_view file, std::string_view partName, uint32_t frame, lua::TextOrNil image) {
    const CSkeletonKeyFrameData* skeleton = LoadSkeleton(file);
    CSpriteKeyFrameData* part = skeleton ? skeleton->GetSpriteKeyFrameDataByName(partName) : nullptr;
    SkinKeys* keys = part ? part->GetKeyFrameAnimationArray(skeleton->GetName()) : nullptr;
    CKeyFrameAnimation* key = keys ? keys->GetKeyFrameInForce(frame) : nullptr;
    if (!key) return;
    key->spriteFrame = spriteFrameByFile(image.value_or(""));
    if (image) key->textureName = *image;
}

float GetAnimTotalTime(std::string_view file) {
    const CSkeletonKeyFrameData* skeleton = LoadSkeleton(file);
    return skeleton ? skeleton->GetSeconds() : 0;
}

void SetTargetInitData(CSkeletonNodeAction& action, float x, float y, float scaleX, float scaleY) {
    action.SetTargetInitData({.position = {x, y}, .scaleX = scaleX, .scaleY = scaleY});
}

void OpenSkeletonClasses() {
    ObjectClass<CSkeletonNodeAction> action("CSkeletonNodeAction", "CLua_SkeletonNodeAction", kInterval);
    action.def<&CSkeletonNodeAction::create>("create", "file, partName, loop -> action");
    action.method("setTimes", "times",
                  [](CSkeletonNodeAction& self, float times) { self.SetMaxTimes(SaturateTo(times)); });
    action.method<&CSkeletonNodeAction::SetMaxDuration>("setMaxDuration", "seconds");
    action.method<SetTargetInitData>("setTargetInitData", "x, y, scaleX, scaleY");
    action.method<&CSkeletonNodeAction::GetActionTime>("getActionTime", "-> seconds");

    ObjectClass<CSkeletonKeyFrameData> data("CSkeletonKeyFrameData", "CLua_SkeletonKeyFrameData", "Object");
    data.def<SetKeyFrameAnim>("SetKeyFrameAnim", "file, partName, frame, image");
    data.def<GetAnimTotalTime>("GetAnimTotalTime", "file -> seconds");
}

void OpenFlowClasses() {
    ObjectClass<CCExecuteScriptFunction>("CCExecuteScriptFunction", "CLua_ExecuteScriptFunction", kInstant)
        .constructor<std::string>("text -> action");
    // Scripts know it as an instant action: CCSequenceEx refuses it, and CCRepeatForeverEx takes it.
    ObjectClass<CCRemoveChild>("CCRemoveChild", "CLua_RemoveChild", kInstant)
        .constructor<int, float, float>("childTag, removeTime, releaseTime -> action");

    ObjectClass<CCSequenceEx> sequence("CCSequenceEx", "CLua_SequenceEx", kInterval);
    sequence.constructor("-> sequence");
    sequence.method<&CCSequenceEx::addAction>("addAction", "action");

    ObjectClass<CCRepeatForeverEx>("CCRepeatForeverEx", "CLua_CCRepeatForeverEx", kInterval)
        .def("create", "instantAction, interval -> action",
             [](lua::TestedAs<engine::InstantAction, engine::Action*> action, float interval) {
                 return CCRepeatForeverEx::create(action, interval);
             });
}

}  // namespace

void OpenActionBindings() {
    ObjectClass<CCRepeatRoll>("CCRepeatRoll", "CLua_RepeatRoll", kInterval)
        .constructor<RollDir, float, float, float, float>("direction, distance, duration, bound, base -> action");
    ObjectClass<CCRepeatRollSim>("CCRepeatRollSim", "CLua_RepeatRollSim", kInterval)
        .constructor<RollDir, float, float, float, float>("direction, duration, speed, bound, base -> action");
    ObjectClass<CCTimeRolling>("CCTimeRolling", "CLua_TimeRolling", kInterval)
        .constructor<float, float, float>("duration, startValue, endValue -> action");
    ObjectClass<CCUITextureProgressTimer>("CCUITextureProgressTimer", "CLua_UITextureProgressTimer", kInterval)
        .constructor<float, float, float>("duration, startProgress, endProgress -> action");
    OpenFlowClasses();
    OpenSkeletonClasses();
}

}  // namespace tavimor
