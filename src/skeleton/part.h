#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/scene/node.h"
#include "skeleton/key_frames.h"

namespace tavimor {

// How long an animation is.
class Timeline {
public:
    explicit Timeline(uint32_t maxFrame) : maxFrame_(maxFrame) {}

    uint32_t GetMaxFrame() const { return maxFrame_; }
    void SetMaxFrame(uint32_t frames) { maxFrame_ = frames; }
    // Frames per second, at least 1.
    int GetFrameRate() const { return frameRate_; }
    void SetFrameRate(int rate) { frameRate_ = std::max(rate, 1); }

    float GetTicksPerFrame() const { return 1 / static_cast<float>(frameRate_); }
    float GetSeconds() const { return static_cast<float>(maxFrame_) / static_cast<float>(frameRate_); }

private:
    uint32_t maxFrame_;
    int frameRate_ = 30;
};

// One part of a skeleton: its place in the tree, its transform keys and its named skins.
class CSpriteKeyFrameData : public engine::Object, public Timeline {
public:
    explicit CSpriteKeyFrameData(int tag) : Timeline(1), tag_(tag) {}

    int GetTag() const { return tag_; }
    const std::string& GetName() const { return name_; }
    void SetName(std::string gbk) { name_ = std::move(gbk); }
    engine::Point GetAnchorPos() const { return anchor_; }
    void SetAnchorPos(engine::Point anchor) { anchor_ = anchor; }

    // kNoTag for a root.
    int GetParentTag() const { return parentTag_; }
    void SetParentTag(int tag) { parentTag_ = tag; }
    // Kept by the skeleton's RefreshNodeTierInfo.
    const std::vector<int>& GetChildNodeTagList() const { return childTags_; }
    void AddChildNodeTag(int tag) { childTags_.push_back(tag); }
    void RemoveAllChildNodeTag() { childTags_.clear(); }

    KeyTrack<CKeyFrameData>& GetKeyFrameData() { return transformKeys_; }
    // At a position in frames; nothing without transform keys.
    std::optional<Pose> GetPose(float position);

    // A skin's keys live as long as the part.
    SkinKeys& CreateKeyFrameAnimationArray(std::string_view skin) { return skins_[std::string(skin)]; }
    SkinKeys* GetKeyFrameAnimationArray(std::string_view skin);
    // The skin's key on exactly that frame; the one in force there comes from the skin's keys.
    CKeyFrameAnimation* GetKeyFrameAnimationByFrame(std::string_view skin, uint32_t frame);
    // Lets go of the images of every skin; their names stay.
    void ReleaseAnimSpriteFrame();

private:
    int tag_;
    std::string name_;
    engine::Point anchor_;
    int parentTag_ = engine::kNoTag;
    std::vector<int> childTags_;
    KeyTrack<CKeyFrameData> transformKeys_;
    std::map<std::string, SkinKeys, std::less<>> skins_;
};

}  // namespace tavimor
