/*
 * Answers what one part shows at a given time: its blended pose, or the image keys of a named
 * skin.
 */
#include "skeleton/part.h"

namespace tavimor {

std::optional<Pose> CSpriteKeyFrameData::GetPose(float position) {
    // The whole frame picks the keys, and the fraction is left for Lerp: at 12.5 between keys on
    // 10 and 20 the blend is 0.25.
    const auto frame = SaturateTo<uint32_t>(position);
    const CKeyFrameData* inForce = transformKeys_.GetKeyFrameInForce(frame);
    if (!inForce) return std::nullopt;
    // The key ahead needs no check, because a track with a key in force has one too.
    return CKeyFrameData::Lerp(*inForce, *transformKeys_.GetKeyFrameAhead(frame), position);
}

SkinKeys* CSpriteKeyFrameData::GetKeyFrameAnimationArray(std::string_view skin) {
    // Uses find, since operator[] would add an empty skin for an unknown name.
    const auto found = skins_.find(skin);
    return found == skins_.end() ? nullptr : &found->second;
}

CKeyFrameAnimation* CSpriteKeyFrameData::GetKeyFrameAnimationByFrame(std::string_view skin, uint32_t frame) {
    SkinKeys* keys = GetKeyFrameAnimationArray(skin);
    return keys ? keys->GetKeyFrame(frame) : nullptr;
}

void CSpriteKeyFrameData::ReleaseAnimSpriteFrame() {
    for (auto& [name, keys] : skins_) {
        for (CKeyFrameAnimation& key : keys) key.spriteFrame = nullptr;
    }
}

}  // namespace tavimor
