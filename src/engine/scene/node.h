#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"
#include "engine/scene/object.h"

namespace tavimor::engine {

class Action;
class Renderer;

constexpr int kNoTag = -1;

// One element of the scene tree. A parent holds a reference to each child. A node is running while
// it hangs under the director's scene; its actions and scheduled callbacks advance only then.
// Any callback may change the tree, also in the middle of a walk over it.
class Node : public Object {
public:
    ~Node() override;

    // Placement. The position is where the anchor point lies in the parent; the anchor point is a
    // fraction of the content size. Angles are degrees, and rotation is clockwise.
    Point getPosition() const { return position_; }
    void setPosition(Point position) { place(position_, position); }
    Point getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor) { place(anchor_, anchor); }
    // Changes the anchor point and moves the position along, so that the content stays in place.
    void setAnchorPointInPlace(Point anchor);
    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { place(contentSize_, size); }
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { place(scale_, {scale, scale}); }
    void setScaleX(float scale) { place(scale_.x, scale); }
    void setScaleY(float scale) { place(scale_.y, scale); }
    float getSkewX() const { return skew_.x; }
    float getSkewY() const { return skew_.y; }
    void setSkewX(float degrees) { place(skew_.x, degrees); }
    void setSkewY(float degrees) { place(skew_.y, degrees); }
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { place(rotation_, degrees); }

    // Appearance. Colour and opacity reach the children only where an override passes them on.
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    Color3 getColor() const { return color_; }
    virtual void setColor(Color3 color) { color_ = color; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }

    // The tree. Children are ordered by z-order, then by arrival.
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    // The node arrives anew: it goes in front of its siblings of the same z-order.
    void setZOrder(int zOrder);
    Node* getParent() const { return parent_; }
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;
    // True for the node itself too.
    bool isInside(const Node* ancestor) const;
    // Refuses null, a node that already has a parent, and one that would close a cycle.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Cleaning up ends the actions and scheduled callbacks of the removed nodes.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    // The stage. Overrides call the base, which passes the call on to the children.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();

    // Drawing. `visit` skips a hidden node, and otherwise is
    // `drawTree(renderer, parentToWorld * nodeToParentTransform())`.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    // The node's own content, without its children.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}

    // Spaces.
    const Affine& nodeToParentTransform() const;
    // Into the space of `ancestor`; into the world when that is not met on the way up.
    Affine nodeToAncestorTransform(const Node* ancestor) const;
    Affine nodeToWorldTransform() const { return nodeToAncestorTransform(nullptr); }
    Point convertToWorldSpace(Point point) const { return nodeToWorldTransform().apply(point); }
    Point convertToNodeSpace(Point worldPoint) const;
    Point convertToParentSpace(Point point, const Node* ancestor) const;
    // The content's upright bounds in the parent's space.
    Rect getBoundingBox() const;

    // Actions; see ActionManager.
    void runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;

    // Callbacks; see Scheduler. An interval of 0 means every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    void schedule(std::string_view key, std::function<void(float)> callback, float interval = 0);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

protected:
    // The children behind the node (negative z-order), the node, then the other children.
    void drawTree(Renderer& renderer, const Affine& toWorld);

private:
    template <class T>
    void place(T& field, T value) {
        field = value;
        transformIsStale_ = true;
    }

    Affine computeTransform() const;
    void insertChild(Ref<Node> child);
    void eraseChild(const Node* child);
    void passStageChangeToChildren();

    Point position_;
    Point anchor_;
    Size contentSize_;
    Point scale_{1, 1};
    Point skew_;
    float rotation_ = 0;
    mutable Affine transform_;
    mutable bool transformIsStale_ = false;

    bool visible_ = true;
    bool running_ = false;
    Color3 color_ = kWhite;
    uint8_t opacity_ = kOpaque;

    int tag_ = kNoTag;
    int zOrder_ = 0;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
};

}  // namespace tavimor::engine
