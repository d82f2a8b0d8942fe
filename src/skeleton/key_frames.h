#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace tavimor {

class CKeyFrameBase {
public:
    explicit CKeyFrameBase(uint32_t frame = 0) : frame_(frame) {}
    uint32_t GetFrame() const { return frame_; }

private:
    template <class Key>
    friend class KeyTrack;

    uint32_t frame_;
};

// How a part is placed and tinted.
struct Pose {
    engine::Point position;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float skewX = 0;
    float skewY = 0;
    engine::Color3 color = engine::kWhite;
    uint8_t opacity = engine::kOpaque;
    bool visible = true;

    friend bool operator==(const Pose&, const Pose&) = default;
};

// A transform key: the pose of a part at one frame.
struct CKeyFrameData : CKeyFrameBase {
    using CKeyFrameBase::CKeyFrameBase;

    // The pose at a position between two keys, in frames. Visibility does not blend: it follows the earlier key.
    static Pose Lerp(const CKeyFrameData& a, const CKeyFrameData& b, float position);

    Pose pose;
};

// A frame-image key: the image that a part shows from one frame on.
struct CKeyFrameAnimation : CKeyFrameBase {
    using CKeyFrameBase::CKeyFrameBase;

    std::string textureName;                       // GBK
    engine::Ref<engine::SpriteFrame> spriteFrame;  // null until a sprite binds it
};

// Keys in frame order, at most one to a frame. A pointer to a key lasts until keys are added, moved or removed.
template <class Key>
class KeyTrack {
public:
    // The key that is on the frame, or else a new one.
    Key& CreateKeyFrame(uint32_t frame) {
        InsertKeyFrame(Key(frame));
        return *GetKeyFrame(frame);
    }

    // These three refuse a frame that is taken, and one that has no key to move or remove.
    bool InsertKeyFrame(Key key) {
        if (GetKeyFrame(key.frame_)) return false;
        const auto place = keys_.begin() + CountUpTo(key.frame_);
        keys_.insert(place, std::move(key));
        return true;
    }
    bool ChangeKeyFrame(uint32_t from, uint32_t to) {
        if (!GetKeyFrame(from) || GetKeyFrame(to)) return false;
        Key key = *GetKeyFrame(from);
        key.frame_ = to;
        return RemoveKeyFrame(from) && InsertKeyFrame(std::move(key));
    }
    bool RemoveKeyFrame(uint32_t frame) {
        return std::erase_if(keys_, [frame](const Key& key) { return key.frame_ == frame; }) > 0;
    }

    // The key on exactly this frame.
    Key* GetKeyFrame(uint32_t frame) {
        Key* key = GetKeyFrameInForce(frame);
        return key && key->frame_ == frame ? key : nullptr;
    }
    // The last key at or before the frame, or else the first. Null only without keys.
    Key* GetKeyFrameInForce(uint32_t frame) { return GetKeyFrameByIndex(std::max(CountUpTo(frame) - 1, 0)); }
    // The first key after the frame, or else the last. Null only without keys.
    Key* GetKeyFrameAhead(uint32_t frame) { return GetKeyFrameByIndex(std::min(CountUpTo(frame), Count() - 1)); }
    Key* GetKeyFrameByIndex(int index) { return ElementAt(keys_, index); }

    int Count() const { return CountOf(keys_); }
    auto begin() { return keys_.begin(); }
    auto end() { return keys_.end(); }

private:
    int CountUpTo(uint32_t frame) const {
        const auto isDue = [frame](const Key& key) { return key.frame_ <= frame; };
        return static_cast<int>(std::partition_point(keys_.begin(), keys_.end(), isDue) - keys_.begin());
    }

    std::vector<Key> keys_;
};

using SkinKeys = KeyTrack<CKeyFrameAnimation>;

}  // namespace tavimor
