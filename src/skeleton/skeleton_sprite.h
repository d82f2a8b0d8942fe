#pragma once

#include "engine/render/sprite.h"
#include "skeleton/skeleton.h"

namespace tavimor {

// Shows a skeleton: one sprite for each part, tagged like the part. The sprites are nested like the parts, so that
// they move together, but are drawn in the order of the draw list; a hidden part hides only itself.
class CSkeletonSprite : public engine::Node {
public:
    static constexpr int kNoRepeatLimit = -1;

    CSkeletonSprite() = default;
    // Holds the skeleton, so that its images stay bound, but shows nothing of it until another is loaded.
    explicit CSkeletonSprite(CSkeletonKeyFrameData& skeleton) : skeleton_(&skeleton) {}

    // Changes nothing for the skeleton that is shown already; a path that names no skeleton empties the sprite.
    // The prefix goes before each image name.
    void InitWithSkeletonParts(std::string_view path, std::string_view texturePrefix = {});
    // Stops and drops the part sprites.
    void Init();
    // Gives an image to every key of the skins in use that has none. Keys are shared by all who show the skeleton.
    void UpdateSpriteFrame(std::string_view texturePrefix = {});

    // Playing starts or resumes the parts' actions, and new ones take `clean` as their finish-clean flag. Not playing
    // removes them when `clean`, and otherwise pauses them. Off the stage only the playing flag changes.
    void PlayAction(bool play, bool clean, int repeatLimit = kNoRepeatLimit);
    bool IsActionPlaying() const { return playing_; }
    void SetActionLoop(bool loop);
    bool IsActionLoop() const { return loop_; }
    float GetCurrActionFrame() const;
    void SetCurrActionFrame(int frame);

    // The new skin's images come with the next UpdateSpriteFrame.
    void ChangeSkin(int tag, std::string_view skin);
    std::string GetSkinName(int tag) const;

    // The draw list. Look-ups give null or -1 for what is not there.
    int GetChildNodeNum() const { return CountOf(drawList_); }
    engine::Sprite* GetChildNodeByIndex(int index) const;
    int GetChildNodeIndexByTag(int tag) const;
    engine::Sprite* GetChildNodeByTag(int tag) const { return GetChildNodeByIndex(GetChildNodeIndexByTag(tag)); }
    void AddChildNode(engine::Sprite& sprite) { drawList_.emplace_back(&sprite); }
    void RemoveChildNode(const engine::Sprite* sprite) { std::erase(drawList_, sprite); }
    void ChangeDrawList(int oldIndex, int newIndex);

    // Editing the nesting. A part whose parent is missing, or would close a cycle, hangs directly under this node.
    engine::Sprite& CreateSpriteNode(int tag, int parentTag);
    // Sprites for a part and all parts below it.
    void CreateChildNodeBySpriteKeyFrameData(int tag, int parentTag);
    bool InsertSperiteByTag(int tag, int parentTag);
    // Its children move directly under this node.
    void DeleteSpriteNode(int tag);

    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    CSpriteKeyFrameData* FindPart(int tag) const;
    void BuildParts();
    void CreateSubtree(int tag, int parentTag, int topTag);
    void Nest(engine::Sprite& sprite, int parentTag);
    void PlayPart(engine::Sprite& sprite, bool finishClean, int repeatLimit);
    void UpdateActionPlayState(engine::Node& node) const;

    engine::Ref<CSkeletonKeyFrameData> skeleton_;
    std::vector<engine::Ref<engine::Sprite>> drawList_;
    std::map<int, std::string> skinOfTag_;
    bool playing_ = false;
    bool loop_ = false;
};

}  // namespace tavimor
