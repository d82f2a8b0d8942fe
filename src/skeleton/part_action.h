#pragma once

#include "engine/actions/action.h"
#include "skeleton/part.h"

namespace tavimor {

// Plays the timeline of one part on a node: its pose and, on a sprite, the images of a skin. A step allocates nothing.
//
// With the attach-target flag it lends the part's motion to any node: no images are swapped, and position and scale
// count from the initial data, to which the node returns when the action stops.
class CSkeletonNodeAction : public engine::IntervalAction {
public:
    static constexpr int kTag = -101;

    // Without a part the action does nothing and is done at once.
    CSkeletonNodeAction(float duration, CSpriteKeyFrameData* part, bool loop);
    // An autoreleased attach-target, finish-clean action for a part of a skeleton file.
    static CSkeletonNodeAction* create(std::string_view file, std::string_view partName, bool loop);
    ~CSkeletonNodeAction() override { ResetTarget(); }

    // Chooses the skin.
    void SetPartName(std::string_view skin);
    void Loop(bool loop) { loop_ = loop; }
    // Only a finish-clean action ever ends by itself, and it then takes its sprite's image away.
    void SetFinishClean(bool clean) { finishClean_ = clean; }
    void SetAttachTargetFlag(bool attach) { attachTarget_ = attach; }
    // 0 or less is no limit.
    void SetMaxTimes(int loops) { maxTimes_ = loops; }
    void SetMaxDuration(float seconds) { maxDuration_ = seconds; }
    void SetTargetInitData(const Pose& pose) { initialPose_ = pose; }

    float GetCurrFrame() const { return frame_; }
    // Shows the frame at once and plays on from there.
    void SetCurrFrame(float frame);
    float GetActionTime() const { return part_ ? part_->GetSeconds() : 0; }

    void start(engine::Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() override;

private:
    bool IsAttached() const { return attachTarget_ && initialPose_; }
    bool HasReachedEnd() const;
    float AdvanceToFrame();
    void ShowFrame(float frame);
    void ShowImage(engine::Node& target);
    void ShowPose(engine::Node& target);
    void ResetTarget();

    engine::Ref<CSpriteKeyFrameData> part_;
    SkinKeys* skin_ = nullptr;  // owned by the part
    std::optional<Pose> initialPose_;
    engine::Point initialPosition_;

    float frame_ = 0;
    float totalTime_ = 0;
    float maxDuration_ = 0;
    int64_t loops_ = 0;
    int maxTimes_ = 0;
    bool loop_;
    bool finishClean_ = false;
    bool attachTarget_ = false;
    bool done_ = false;
};

}  // namespace tavimor
