/*
 * Moves a node through a part's timeline. Each step advances the clock of the base class, wraps or
 * stops it at the end, turns it into a frame and shows that frame's image and pose. The clock and
 * frame_ describe the same moment in seconds and in frames, so code that sets one has to keep the
 * other in line. When the action is attached, start puts the node into its initial pose and stop
 * brings it back there.
 */
#include "skeleton/part_action.h"

#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "skeleton/skeleton_cache.h"

namespace tavimor {
namespace {

// Bounds the work after a very long step. With a timeline of 1 frame at 30 frames per second and
// 10 seconds elapsed, 100 wraps leave about 6.7 seconds, and AdvanceToFrame then puts the clock at
// the end.
constexpr int kMostLoopsPerStep = 100;

// A widget passes the last three on to its children and its touch handler, so they are set only when they change.
void ApplyPose(const Pose& pose, engine::Node& node) {
    node.setScaleX(pose.scaleX);
    node.setScaleY(pose.scaleY);
    node.setPosition(pose.position);
    node.setSkewX(pose.skewX);
    node.setSkewY(pose.skewY);
    node.setRotation(pose.rotation);
    if (node.isVisible() != pose.visible) node.setVisible(pose.visible);
    if (node.getColor() != pose.color) node.setColor(pose.color);
    if (node.getOpacity() != pose.opacity) node.setOpacity(pose.opacity);
}

void ApplyImage(engine::SpriteFrame* frame, engine::Node& node) {
    // A node that is not a sprite has no image to set and is left alone.
    auto* sprite = dynamic_cast<engine::Sprite*>(&node);
    if (sprite && sprite->getFrame() != frame) sprite->setFrame(frame);
}

}  // namespace

CSkeletonNodeAction::CSkeletonNodeAction(float duration, CSpriteKeyFrameData* part, bool loop)
    : IntervalAction(duration), part_(part), loop_(loop) {
    setTag(kTag);
}

CSkeletonNodeAction* CSkeletonNodeAction::create(std::string_view file, std::string_view partName, bool loop) {
    // When the skeleton or the part is not found, the action is still created, but with a null
    // part, so callers get a valid action that ends at once.
    const CSkeletonKeyFrameData* skeleton = CSkeletonDataCache::sharedSkeletonDataCache()->LoadSkeletonParts(file);
    auto* action =
        engine::create<CSkeletonNodeAction>(skeleton ? skeleton->GetSeconds() : 0,
                                            skeleton ? skeleton->GetSpriteKeyFrameDataByName(partName) : nullptr, loop);
    action->SetFinishClean(true);
    action->SetAttachTargetFlag(true);
    return action;
}

void CSkeletonNodeAction::SetPartName(std::string_view skin) {
    // An unknown skin gives null, after which ShowImage leaves the node's image as it is. The
    // pointer stays good because part_ holds the part that owns the keys.
    if (part_) skin_ = part_->GetKeyFrameAnimationArray(skin);
}

void CSkeletonNodeAction::SetCurrFrame(float frame) {
    if (!part_) return;
    // Comes first, because it stores the frame_ from which the next line sets the clock: frame 15
    // at 30 frames per second is 0.5 seconds.
    ShowFrame(frame > 0 ? frame : 0);
    setElapsed(frame_ * part_->GetTicksPerFrame());
}

void CSkeletonNodeAction::start(engine::Node* target) {
    IntervalAction::start(target);
    loops_ = 0;
    done_ = false;
    if (!IsAttached() || !part_) return;
    ApplyPose(*initialPose_, *target);
    target->setAnchorPointInPlace(part_->GetAnchorPos());
    // Read after the pose and the anchor are set, so that ShowPose counts from where the node then
    // stands.
    initialPosition_ = target->getPosition();
}

void CSkeletonNodeAction::stop() {
    ResetTarget();
    IntervalAction::stop();
}

void CSkeletonNodeAction::step(float dt) {
    if (!part_) return;
    const bool first = tick(dt);
    totalTime_ = first ? 0 : totalTime_ + dt;
    const float frame = AdvanceToFrame();
    // The first step has to show its frame even if that equals frame_, which is 0 in a new action.
    if (first || frame != frame_) ShowFrame(frame);
}

// Answers one call late, so that the last pose is on the screen for a frame.
bool CSkeletonNodeAction::isDone() {
    if (!part_ || done_) return true;
    // done_ also tells ResetTarget that the action ended by itself, which is when the image is
    // taken away.
    done_ = finishClean_ && HasReachedEnd();
    return false;
}

bool CSkeletonNodeAction::HasReachedEnd() const {
    const float duration = GetActionTime();
    return duration <= 0 || (!loop_ && getElapsed() >= duration) || (maxDuration_ > 0 && totalTime_ >= maxDuration_) ||
           (maxTimes_ > 0 && loops_ >= maxTimes_);
}

// Wraps or stops the clock at the end of the timeline, and gives the frame that it then stands at.
float CSkeletonNodeAction::AdvanceToFrame() {
    const float duration = GetActionTime();
    // Taken from the part at each step, so a changed length or frame rate takes effect while the
    // action plays.
    setDuration(duration);
    if (duration <= 0) return 0;
    // Exactly at the end nothing wraps yet, so that the last frame gets shown. With a duration of
    // 1 second, 1.0 stays, while 2.0 wraps twice to 0 and counts two loops.
    if (loop_ && getElapsed() > duration) {
        for (int wraps = 0; wraps < kMostLoopsPerStep && getElapsed() >= duration; ++wraps, ++loops_) {
            setElapsed(getElapsed() - duration);
        }
    }
    const float frame = getElapsed() / part_->GetTicksPerFrame();
    const auto lastFrame = static_cast<float>(part_->GetMaxFrame());
    if (frame <= lastFrame) return frame;
    // Puts the clock exactly at the end, which is what HasReachedEnd compares with when the action
    // does not loop.
    setElapsed(duration);
    return lastFrame;
}

void CSkeletonNodeAction::ShowFrame(float frame) {
    frame_ = frame;
    // The reference keeps the node alive while its setters run.
    const engine::Ref<engine::Node> target = getTarget();
    if (!target) return;
    ShowImage(*target);
    ShowPose(*target);
}

void CSkeletonNodeAction::ShowImage(engine::Node& target) {
    // The attach flag alone is enough to leave images untouched, whereas the pose offsets also
    // need initial data.
    if (!skin_ || attachTarget_) return;
    const CKeyFrameAnimation* key = skin_->GetKeyFrameInForce(SaturateTo<uint32_t>(frame_));
    ApplyImage(key ? key->spriteFrame.get() : nullptr, target);
}

void CSkeletonNodeAction::ShowPose(engine::Node& target) {
    std::optional<Pose> pose = part_->GetPose(frame_);
    if (!pose) return;
    // With a content scale factor of 2, a key's position of 100 becomes 50 on the node.
    pose->position = pose->position * (1 / engine::Director::shared().getContentScaleFactor());
    if (IsAttached()) {
        pose->position = pose->position + initialPosition_;
        // Scales are added around the neutral 1: an initial scale of 2 and a key's 1.5 give 2.5.
        // Rotation, skew and colour come from the key alone.
        pose->scaleX += initialPose_->scaleX - 1;
        pose->scaleY += initialPose_->scaleY - 1;
    }
    ApplyPose(*pose, target);
}

void CSkeletonNodeAction::ResetTarget() {
    const engine::Ref<engine::Node> target = getTarget();
    if (!target) return;
    if (IsAttached()) ApplyPose(*initialPose_, *target);
    if (done_) ApplyImage(nullptr, *target);
}

}  // namespace tavimor
