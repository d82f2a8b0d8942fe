/*
 * Keeps the tree of nodes, carries stage changes down it, draws it in z-order and maps points
 * between the spaces of its nodes. Actions and timed callbacks are handed to the director's action
 * manager and scheduler under this node as target, paused while it is off stage. Because callbacks
 * may alter the tree, walks use a copy of the child list or an index, and local references keep
 * nodes alive across calls.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action_manager.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

namespace tavimor::engine {
namespace {

// Shares the key space of schedule(), so a caller's callback under this same key would collide
// with the update callback.
constexpr std::string_view kUpdateKey = "Node::update";

ActionManager& actions() { return Director::shared().actions(); }

Scheduler& scheduler() { return Director::shared().scheduler(); }

}  // namespace

Node::~Node() {
    actions().removeAllActions(this);
    // A child may outlive its parent through other references, so its plain parent pointer must
    // not be left dangling. Scheduled callbacks need no call here, since the scheduler holds its
    // targets weakly.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

void Node::setAnchorPointInPlace(Point anchor) {
    constexpr float kTolerance = 0.00001F;
    const Point shift = anchor - anchor_;
    if (std::abs(shift.x) < kTolerance && std::abs(shift.y) < kTolerance) return;
    const Size size = getContentSize();
    setPosition(position_ + Point{shift.x * size.width * scale_.x, shift.y * size.height * scale_.y});
    setAnchorPoint(anchor);
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    if (!parent_) return;
    // The parent's reference may be the last one; without this, erasing would delete the node
    // before it is put back. The node stays on stage throughout, with no onExit() or onEnter().
    const Ref<Node> self = this;
    parent_->eraseChild(this);
    parent_->insertChild(self);
}

Node* Node::getChildByTag(int tag) const {
    // With a tag used twice, the child drawn first wins.
    for (const Ref<Node>& child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

bool Node::isInside(const Node* ancestor) const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node == ancestor) return true;
    }
    return false;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A running node without a parent is the root of a stage and is refused as well. Since a node
    // counts as inside itself, the last test also stops it from being added to itself.
    if (!child || child->parent_ || child->running_ || isInside(child)) return;
    const Ref<Node> held = child;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(held);
    // Comes last, so that the callback finds the child fully linked and may even remove it again.
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent_ != this) return;
    // The callbacks below may drop the last outside reference to either node.
    const Ref<Node> self = this;
    const Ref<Node> held = child;
    if (child->running_) child->onExit();
    if (child->parent_ != this) return;  // a callback has taken it away already
    if (cleanUp) child->cleanup();
    // The parent stays set during onExit() and cleanup(), so addChild() refuses the child if a
    // callback tries to add it elsewhere meanwhile.
    child->parent_ = nullptr;
    eraseChild(child);
}

void Node::removeChildByTag(int tag, bool cleanUp) { removeChild(getChildByTag(tag), cleanUp); }

void Node::removeAllChildren(bool cleanUp) {
    const Ref<Node> self = this;
    // Each removal shrinks the list, hence the copy. A child that a callback has already moved
    // away is skipped by the parent check in removeChild().
    for (const Ref<Node>& child : std::vector(children_)) removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) parent_->removeChild(this, cleanUp);
}

void Node::insertChild(Ref<Node> child) {
    // Finds the first sibling with a greater z-order: among 0, 0, 5 a new 0 goes to index 2,
    // behind its equals. This relies on the list being sorted at all times.
    const auto behind =
        std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                         [](int zOrder, const Ref<Node>& sibling) { return zOrder < sibling->zOrder_; });
    children_.insert(behind, std::move(child));
}

void Node::eraseChild(const Node* child) {
    // A search by pointer, because setZOrder() has already changed the value that the list is
    // sorted by. A child no longer listed is ignored, so removeChild() can finish after a callback
    // has removed it.
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found != children_.end()) children_.erase(found);
}

void Node::onEnter() {
    // Set before anything else, so that children and actions added by the callbacks below start
    // out running.
    running_ = true;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    passStageChangeToChildren();
}

void Node::onExit() {
    running_ = false;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    passStageChangeToChildren();
}

void Node::passStageChangeToChildren() {
    // Each child is checked afresh: an earlier one may have moved it, or this node.
    for (const Ref<Node>& child : std::vector(children_)) {
        // A child that addChild() or a callback has already brought to the right state is not told
        // twice. If a callback flips this node's own state, the rest of the walk follows the new
        // one.
        if (child->parent_ != this || child->running_ == running_) continue;
        if (running_) {
            child->onEnter();
        } else {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    stopAllActions();
    scheduler().unscheduleAll(this);
    // Descends through the whole subtree but leaves it linked, so a removed branch can be added
    // again later.
    for (const Ref<Node>& child : std::vector(children_)) child->cleanup();
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Returning here leaves out the children of a hidden node too.
    if (visible_) drawTree(renderer, parentToWorld * nodeToParentTransform());
}

void Node::drawTree(Renderer& renderer, const Affine& toWorld) {
    size_t next = 0;
    // The index is advanced before the visit and checked against the size after it, so a callback
    // may resize the list. The reference keeps the child alive until its visit ends.
    const auto visitNext = [&] { Ref<Node>(children_[next++])->visit(renderer, toWorld); };
    while (next < children_.size() && children_[next]->zOrder_ < 0) visitNext();
    draw(renderer, toWorld);
    while (next < children_.size()) visitNext();
}

const Affine& Node::nodeToParentTransform() const {
    // Setters only mark the matrix stale, so several changes in a row cost one computation, made
    // at the next use.
    if (std::exchange(transformIsStale_, false)) transform_ = computeTransform();
    return transform_;
}

Affine Node::computeTransform() const {
    const float cos = std::cos(toRadians(rotation_));
    const float sin = std::sin(toRadians(rotation_));
    const Affine placed{cos * scale_.x, -sin * scale_.x, sin * scale_.y, cos * scale_.y, position_.x, position_.y};
    const Affine skewed{.b = std::tan(toRadians(skew_.y)), .c = std::tan(toRadians(skew_.x))};
    const Affine anchored{.tx = -anchor_.x * contentSize_.width, .ty = -anchor_.y * contentSize_.height};
    // The rightmost factor applies first: anchor shift, skew, then scale, rotation and position.
    // With anchor (0.5, 0.5), size 100 by 50, position (200, 100) and no turn, skew or scaling,
    // the corner (0, 0) goes to (-50, -25) and then to (150, 75).
    return placed * skewed * anchored;
}

Affine Node::nodeToAncestorTransform(const Node* ancestor) const {
    Affine transform = nodeToParentTransform();
    // The walk starts at the parent and stops before applying the ancestor's own transform.
    // Passing the node itself therefore gives the world transform.
    for (const Node* node = parent_; node && node != ancestor; node = node->parent_) {
        transform = node->nodeToParentTransform() * transform;
    }
    return transform;
}

Point Node::convertToNodeSpace(Point worldPoint) const { return nodeToWorldTransform().inverted().apply(worldPoint); }

Point Node::convertToParentSpace(Point point, const Node* ancestor) const {
    return nodeToAncestorTransform(ancestor).apply(point);
}

Rect Node::getBoundingBox() const { return nodeToParentTransform().apply(Rect{{}, getContentSize()}); }

// An action added off stage starts paused, and onEnter() resumes it.
void Node::runAction(Action* action) { actions().addAction(action, this, !running_); }

void Node::stopAction(Action* action) { actions().removeAction(action, this); }

void Node::stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }

void Node::stopAllActions() { actions().removeAllActions(this); }

Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }

void Node::scheduleUpdate(int priority) {
    // While the update is already scheduled, another call does not change its priority, as the
    // scheduler then takes only the interval.
    scheduler().schedule(this, kUpdateKey, [this](float dt) { update(dt); },
                         {.priority = priority, .paused = !running_});
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::schedule(std::string_view key, std::function<void(float)> callback, float interval) {
    scheduler().schedule(this, key, std::move(callback), {.interval = interval, .paused = !running_});
}

void Node::unschedule(std::string_view key) { scheduler().unschedule(this, key); }

bool Node::isScheduled(std::string_view key) const { return scheduler().isScheduled(this, key); }

}  // namespace tavimor::engine
