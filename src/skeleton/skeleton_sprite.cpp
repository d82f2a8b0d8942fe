/*
 * Shows a skeleton as one sprite for each part and runs a frame action on the sprites while it
 * plays. Loading fills the draw list, nests the sprites by parent tag and then finds images for
 * the skins in use. The draw list sets the drawing order and the nesting sets how sprites move
 * together, so the two can differ. Tags tie a sprite to its part and its skin.
 */
#include "skeleton/skeleton_sprite.h"

#include "engine/actions/action_manager.h"
#include "engine/scene/director.h"
#include "resources/frame_lookup.h"
#include "skeleton/part_action.h"
#include "skeleton/reorder.h"
#include "skeleton/skeleton_cache.h"
#include "skeleton/skeleton_file.h"

namespace tavimor {
namespace {

using engine::Director;
using engine::Ref;
using engine::Sprite;

CSkeletonNodeAction* ActionOf(const Sprite* sprite) {
    return sprite ? dynamic_cast<CSkeletonNodeAction*>(sprite->getActionByTag(CSkeletonNodeAction::kTag)) : nullptr;
}

}  // namespace

void CSkeletonSprite::InitWithSkeletonParts(std::string_view path, std::string_view texturePrefix) {
    if (skeleton_ && skeleton_->GetName() == CSkeletonDataSerializerImpl::GetNameFromPath(path)) return;
    skeleton_ = CSkeletonDataCache::sharedSkeletonDataCache()->LoadSkeletonParts(path);
    // Cleared before the null check, so a failed load also takes away the old parts, and
    // BuildParts starts from an empty draw list.
    Init();
    if (!skeleton_) return;
    BuildParts();
    UpdateSpriteFrame(texturePrefix);
    setScale(Director::shared().getContentScaleFactor());
}

void CSkeletonSprite::Init() {
    playing_ = loop_ = false;
    skinOfTag_.clear();
    drawList_.clear();
    removeAllChildren();
}

// All sprites exist before any is nested, since a parent may be listed after its child.
void CSkeletonSprite::BuildParts() {
    const auto& parts = skeleton_->GetParts();
    for (const CSpriteKeyFrameData* part : parts) {
        const auto sprite = engine::makeRef<Sprite>();
        sprite->setTag(part->GetTag());
        sprite->setAnchorPoint(part->GetAnchorPos());
        AddChildNode(*sprite);
        skinOfTag_[part->GetTag()] = skeleton_->GetName();
    }
    for (size_t index = 0; index < parts.size(); ++index) Nest(*drawList_[index], parts[index]->GetParentTag());
}

void CSkeletonSprite::Nest(Sprite& sprite, int parentTag) {
    // Of two parts that name each other as parent, say 1 and 2, part 1 goes under 2, and then 2
    // finds 1 inside itself and goes under this node instead.
    Node* parent = GetChildNodeByTag(parentTag);
    (parent && !parent->isInside(&sprite) ? parent : this)->addChild(&sprite);
}

CSpriteKeyFrameData* CSkeletonSprite::FindPart(int tag) const {
    return skeleton_ ? skeleton_->GetSpriteKeyFrameDataByTag(tag) : nullptr;
}

void CSkeletonSprite::UpdateSpriteFrame(std::string_view texturePrefix) {
    for (const Sprite* sprite : drawList_) {
        CSpriteKeyFrameData* part = FindPart(sprite->getTag());
        if (!part) continue;
        for (CKeyFrameAnimation& key : part->CreateKeyFrameAnimationArray(GetSkinName(sprite->getTag()))) {
            // A key that has an image keeps it, so a later call with another prefix changes just
            // the keys that are still without one.
            if (!key.spriteFrame) key.spriteFrame = spriteFrameByFile(std::string(texturePrefix) + key.textureName);
        }
    }
}

void CSkeletonSprite::PlayAction(bool play, bool clean, int repeatLimit) {
    playing_ = play;
    if (!isRunning()) return;
    for (Sprite* sprite : drawList_) {
        if (play) {
            PlayPart(*sprite, clean, repeatLimit);
        } else if (clean) {
            sprite->stopAction(ActionOf(sprite));
        } else if (ActionOf(sprite)) {
            Director::shared().actions().pauseTarget(sprite);
        }
    }
}

// An action that exists keeps the finish-clean flag it was made with and takes just the new repeat
// limit. A sprite whose tag has no part gets no action.
void CSkeletonSprite::PlayPart(Sprite& sprite, bool finishClean, int repeatLimit) {
    Ref<CSkeletonNodeAction> action = ActionOf(&sprite);
    if (!action) {
        CSpriteKeyFrameData* part = FindPart(sprite.getTag());
        if (!part) return;
        action = engine::makeRef<CSkeletonNodeAction>(skeleton_->GetSeconds(), part, loop_);
        action->SetPartName(GetSkinName(sprite.getTag()));
        action->SetFinishClean(finishClean);
        sprite.runAction(action);
    }
    action->SetMaxTimes(repeatLimit);
    Director::shared().actions().resumeTarget(&sprite);
}

// Brings a sprite and all that is nested under it in line with the playing flag after a move in
// the nesting or the draw list. Off the stage they are paused even while the flag is set.
void CSkeletonSprite::UpdateActionPlayState(Node& node) const {
    engine::ActionManager& actions = Director::shared().actions();
    const bool moves = playing_ && isRunning();
    moves ? actions.resumeTarget(&node) : actions.pauseTarget(&node);
    for (Node* child : node.getChildren()) UpdateActionPlayState(*child);
}

void CSkeletonSprite::SetActionLoop(bool loop) {
    loop_ = loop;
    for (const Sprite* sprite : drawList_) {
        if (CSkeletonNodeAction* action = ActionOf(sprite)) action->Loop(loop);
    }
}

float CSkeletonSprite::GetCurrActionFrame() const {
    // The first sprite in the draw list speaks for the whole skeleton, so ChangeDrawList can
    // change which action is asked.
    const CSkeletonNodeAction* action = ActionOf(GetChildNodeByIndex(0));
    return action ? action->GetCurrFrame() : 0;
}

void CSkeletonSprite::SetCurrActionFrame(int frame) {
    for (const Sprite* sprite : drawList_) {
        if (CSkeletonNodeAction* action = ActionOf(sprite)) action->SetCurrFrame(static_cast<float>(frame));
    }
}

void CSkeletonSprite::ChangeSkin(int tag, std::string_view skin) {
    // Stored even when no action runs, since PlayPart reads it when it makes one.
    skinOfTag_[tag] = skin;
    if (CSkeletonNodeAction* action = ActionOf(GetChildNodeByTag(tag))) action->SetPartName(skin);
}

std::string CSkeletonSprite::GetSkinName(int tag) const {
    const auto found = skinOfTag_.find(tag);
    return found == skinOfTag_.end() ? "" : found->second;
}

Sprite* CSkeletonSprite::GetChildNodeByIndex(int index) const {
    const Ref<Sprite>* sprite = ElementAt(drawList_, index);
    return sprite ? sprite->get() : nullptr;
}

int CSkeletonSprite::GetChildNodeIndexByTag(int tag) const {
    // With duplicate tags the sprite nearest the front of the list wins. The -1 for a missing tag
    // passes through GetChildNodeByIndex and becomes null.
    const auto found =
        std::find_if(drawList_.begin(), drawList_.end(), [tag](Sprite* each) { return each->getTag() == tag; });
    return found == drawList_.end() ? -1 : static_cast<int>(found - drawList_.begin());
}

void CSkeletonSprite::ChangeDrawList(int oldIndex, int newIndex) {
    if (MoveElement(drawList_, oldIndex, newIndex)) UpdateActionPlayState(*drawList_[newIndex]);
}

Sprite& CSkeletonSprite::CreateSpriteNode(int tag, int parentTag) {
    const auto sprite = engine::makeRef<Sprite>();
    sprite->setTag(tag);
    // Nested before it joins the draw list, so that the search for the parent cannot find the new
    // sprite itself.
    Nest(*sprite, parentTag);
    AddChildNode(*sprite);
    return *sprite;
}

void CSkeletonSprite::CreateChildNodeBySpriteKeyFrameData(int tag, int parentTag) {
    CreateSubtree(tag, parentTag, tag);
}

// A part has one parent, so a cycle can only lead back to the top.
void CSkeletonSprite::CreateSubtree(int tag, int parentTag, int topTag) {
    const CSpriteKeyFrameData* part = FindPart(tag);
    if (!part) return;
    CreateSpriteNode(tag, parentTag).setAnchorPoint(part->GetAnchorPos());
    for (const int childTag : part->GetChildNodeTagList()) {
        if (childTag != topTag) CreateSubtree(childTag, tag, topTag);
    }
}

bool CSkeletonSprite::InsertSperiteByTag(int tag, int parentTag) {
    Sprite* sprite = GetChildNodeByTag(tag);
    if (!sprite) return false;
    // The draw list still holds the sprite, so it survives the moment without a parent, and its
    // place in the drawing order stays.
    sprite->removeFromParent(false);
    Nest(*sprite, parentTag);
    UpdateActionPlayState(*sprite);
    return true;
}

void CSkeletonSprite::DeleteSpriteNode(int tag) {
    // Held here because the draw list gives up its reference below.
    const Ref<Sprite> sprite = GetChildNodeByTag(tag);
    if (!sprite) return;
    RemoveChildNode(sprite);
    // A copy is walked, since each move takes a child out of the sprite's own list.
    for (const Node* child : std::vector(sprite->getChildren())) InsertSperiteByTag(child->getTag(), engine::kNoTag);
    sprite->removeFromParent();
}

void CSkeletonSprite::visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) {
    if (!isVisible()) return;
    const engine::Affine toWorld = parentToWorld * nodeToParentTransform();
    // Children are not visited through the nesting: a sprite that has left the draw list is not
    // drawn, even if it still has a parent. The transform to this node takes in the parents
    // between.
    for (Sprite* sprite : drawList_) {
        if (sprite->isVisible()) sprite->draw(renderer, toWorld * sprite->nodeToAncestorTransform(this));
    }
}

}  // namespace tavimor
