/*
 * Makes actions and skeleton data usable from Lua by registering each class with its functions and
 * a text that describes them to script writers. OpenActionBindings is the way in: it registers the
 * rolls and counters itself, then hands over to OpenFlowClasses and OpenSkeletonClasses. Each
 * action is registered under a base class name, and that name decides whether a sequence or a
 * repeat accepts it. The two skeleton data functions work on the shared skeleton cache and not on
 * one sprite.
 */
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

// Base classes by the names Lua knows them by. The choice between the two has effects for scripts:
// CCSequenceEx takes interval actions and CCRepeatForeverEx instant ones, so giving a class the
// other base changes where its actions may be used.
constexpr std::string_view kInstant = "InstantAction";
constexpr std::string_view kInterval = "IntervalAction";

// The callers borrow the pointer: they neither free it nor keep it after they return, and they
// test it for null before use.
CSkeletonKeyFrameData* LoadSkeleton(std::string_view file) {
    return CSkeletonDataCache::sharedSkeletonDataCache()->LoadSkeletonParts(file);
}

// Replaces the image that a part shows at a frame, for every sprite of that skeleton.
void SetKeyFrameAnim(std::string_view file, std::string_view partName, uint32_t frame, lua::TextOrNil image) {
    // Each lookup runs only if the one before it found something, so a missing file, part, key
    // array or frame ends as a null key and the function returns before it has changed anything.
    // The key array is asked for under the skeleton's own name.
    const CSkeletonKeyFrameData* skeleton = LoadSkeleton(file);
    CSpriteKeyFrameData* part = skeleton ? skeleton->GetSpriteKeyFrameDataByName(partName) : nullptr;
    SkinKeys* keys = part ? part->GetKeyFrameAnimationArray(skeleton->GetName()) : nullptr;
    // The key that is found is edited in place and no key is added, so the change is not limited
    // to the one frame that the script names.
    CKeyFrameAnimation* key = keys ? keys->GetKeyFrameInForce(frame) : nullptr;
    if (!key) return;
    key->spriteFrame = spriteFrameByFile(image.value_or(""));
    // The name changes only when the script gave an image; nil leaves the earlier textureName in
    // place.
    if (image) key->textureName = *image;
}

// A result of 0 can stand for a skeleton that did not load, so a script that divides by the length
// has to test it first.
float GetAnimTotalTime(std::string_view file) {
    const CSkeletonKeyFrameData* skeleton = LoadSkeleton(file);
    return skeleton ? skeleton->GetSeconds() : 0;
}

// Gathers the four loose numbers of a Lua call into the structure that the action takes: 10, 20,
// 1, 2 gives the position {10, 20}, scaleX 1 and scaleY 2. The order of the parameters is also
// what the binding's parameter text promises to scripts.
void SetTargetInitData(CSkeletonNodeAction& action, float x, float y, float scaleX, float scaleY) {
    action.SetTargetInitData({.position = {x, y}, .scaleX = scaleX, .scaleY = scaleY});
}

void OpenSkeletonClasses() {
    ObjectClass<CSkeletonNodeAction> action("CSkeletonNodeAction", "CLua_SkeletonNodeAction", kInterval);
    // The functions given to def are called on the class and get no object; those given to method
    // get the action they are called on as their first argument.
    action.def<&CSkeletonNodeAction::create>("create", "file, partName, loop -> action")
        .describe(
            "An action that lends the motion of the part of that name, in the skeleton of that file of files/, to its "
            "node: the node takes the part's poses for the animation's length, or again and again with loop true. A "
            "part that is not found gives an action that ends at once.");
    // The count arrives as a float, so 2.7 gives 2 rounds. It goes through SaturateTo because a
    // plain cast to an integer is undefined in C++ for a float outside the integer's range.
    action
        .method("setTimes", "times",
                [](CSkeletonNodeAction& self, float times) { self.SetMaxTimes(SaturateTo(times)); })
        .describe(
            "Ends a looping action after that many rounds, fractions cut off; 0 or less, as at first, is no limit.");
    action.method<&CSkeletonNodeAction::SetMaxDuration>("setMaxDuration", "seconds")
        .describe("Ends the action after that many seconds; 0 or less, as at first, is no limit.");
    // A free function can be bound like a member: its first parameter takes the action on which
    // the script calls it.
    action.method<SetTargetInitData>("setTargetInitData", "x, y, scaleX, scaleY")
        .describe(
            "The position and scale that the part's motion counts from: when the action starts the node takes them, "
            "the part's moves are added to them, and the node returns to them when the action stops. Without it the "
            "node takes the part's own positions.");
    action.method<&CSkeletonNodeAction::GetActionTime>("getActionTime", "-> seconds")
        .describe("The length of the part's animation in seconds; 0 for a part that was not found.");

    // No create is registered here and both functions take a file name, so a script names the
    // skeleton by its file and needs no object.
    ObjectClass<CSkeletonKeyFrameData> data("CSkeletonKeyFrameData", "CLua_SkeletonKeyFrameData", "Object");
    data.def<SetKeyFrameAnim>("SetKeyFrameAnim", "file, partName, frame, image")
        .describe(
            "Replaces the picture that the part of that name shows from the key in force at that frame, in the "
            "skeleton of that file, for every sprite of that skeleton; an image that is not found shows none there, "
            "and a file, part or frame that is not found changes nothing.");
    data.def<GetAnimTotalTime>("GetAnimTotalTime", "file -> seconds")
        .describe(
            "The length in seconds of the skeleton animation of that file: its frames divided by its frame rate; 0 "
            "when it cannot be loaded.");
}

// The base name given to each class sorts these actions: the first two are kInstant, which the
// repeat takes and the sequence refuses, while the sequence and the repeat are themselves
// kInterval.
void OpenFlowClasses() {
    ObjectClass<CCExecuteScriptFunction>("CCExecuteScriptFunction", "CLua_ExecuteScriptFunction", kInstant)
        .constructor<std::string>("text -> action")
        .describe(
            "An instant action that runs the Lua text once when it runs; inside a CCRepeatForeverEx, once every "
            "interval. CCSequenceEx does not take it.");
    // Scripts know it as an instant action: CCSequenceEx refuses it, and CCRepeatForeverEx takes it.
    ObjectClass<CCRemoveChild>("CCRemoveChild", "CLua_RemoveChild", kInstant)
        .constructor<int, float, float>("childTag, removeTime, releaseTime -> action")
        .describe(
            "An action that removes the child of that tag from its node after removeTime seconds, stopping the child's "
            "actions, and keeps it alive until releaseTime where that is later; it ends at the later of the two. It "
            "counts as an instant action, so CCRepeatForeverEx takes it and CCSequenceEx does not.");

    ObjectClass<CCSequenceEx> sequence("CCSequenceEx", "CLua_SequenceEx", kInterval);
    sequence.constructor("-> sequence")
        .describe(
            "An empty sequence: it runs the actions that addAction gives it one after another on its node, and ends "
            "after the last; an empty one ends at once.");
    // As CCSequenceEx is itself registered with kInterval, another sequence passes the argument
    // check and can be nested.
    sequence.method<&CCSequenceEx::addAction>("addAction", "action")
        .describe(
            "Adds an action after the others. It takes interval actions only: CCExecuteScriptFunction and "
            "CCRemoveChild raise an argument error, and a sequence does not take itself.");

    // The class has a create function and no constructor, because the lambda's parameter type has
    // to separate what Lua tests from what C++ receives.
    ObjectClass<CCRepeatForeverEx>("CCRepeatForeverEx", "CLua_CCRepeatForeverEx", kInterval)
        .def("create", "instantAction, interval -> action",
             [](lua::TestedAs<engine::InstantAction, engine::Action*> action, float interval) {
                 // The argument is tested as the Lua class InstantAction but arrives as a plain
                 // engine::Action pointer. CCRemoveChild passes because it is registered with
                 // kInstant, so code here may rely on nothing beyond engine::Action and must not
                 // cast to engine::InstantAction.
                 return CCRepeatForeverEx::create(action, interval);
             })
        .describe(
            "An action that runs the instant action every interval seconds, the first time after one whole interval "
            "and at most once a frame, until it is stopped; it never ends by itself.");
}

}  // namespace

// Call it once the engine's classes are registered, since each class here names its base by a
// string: kInterval, kInstant or Object.
void OpenActionBindings() {
    // The template arguments are the C++ parameter types in the order of the parameter text, and
    // the two are kept in step by hand. As an example, direction 0 with bound -300 and base 0
    // rolls a strip to the left: a step that would take the node to x = -310 is 10 past the bound
    // and puts it at -10.
    ObjectClass<CCRepeatRoll>("CCRepeatRoll", "CLua_RepeatRoll", kInterval)
        .constructor<RollDir, float, float, float, float>("direction, distance, duration, bound, base -> action")
        .describe(
            "An action that moves its node distance points over duration seconds, in the direction 0 left, 1 right, 2 "
            "up or 3 down (any other keeps it still). Where the node passes bound it goes on from base by as much as "
            "it passed, so that a strip can roll round. Run it with `node:runAction(action)`.");
    // The five types are the same as for CCRepeatRoll but the second and third numbers mean
    // something else, duration and speed here against distance and duration there. The compiler
    // cannot notice a mix-up.
    ObjectClass<CCRepeatRollSim>("CCRepeatRollSim", "CLua_RepeatRollSim", kInterval)
        .constructor<RollDir, float, float, float, float>("direction, duration, speed, bound, base -> action")
        .describe(
            "An action that scrolls its node to the left at speed points a second until it is stopped, whatever the "
            "duration: where the node's x comes to bound or less, it jumps to base. Only direction 0 moves it.");
    // Neither this registration nor the next names the widget that its action needs, so a script
    // can create the action freely and learns of a wrong node only when it is used there.
    ObjectClass<CCTimeRolling>("CCTimeRolling", "CLua_TimeRolling", kInterval)
        .constructor<float, float, float>("duration, startValue, endValue -> action")
        .describe(
            "An action that counts in a `CUIText` from startValue to endValue over duration seconds, showing the "
            "number without decimals. On any other node it shows an \"Assert error\" box and changes nothing.");
    ObjectClass<CCUITextureProgressTimer>("CCUITextureProgressTimer", "CLua_UITextureProgressTimer", kInterval)
        .constructor<float, float, float>("duration, startProgress, endProgress -> action")
        .describe(
            "An action that moves the progress of a `CUITexture` (SetProgress) from startProgress to endProgress over "
            "duration seconds. On any other node it shows an \"Assert error\" box and changes nothing.");
    OpenFlowClasses();
    OpenSkeletonClasses();
}

}  // namespace tavimor
