#include "engine/lua/engine_types.h"

#include "engine/actions/composites.h"
#include "engine/actions/tweens.h"
#include "engine/lua/object_class.h"
#include "engine/render/particle_system.h"
#include "engine/render/progress_timer.h"
#include "engine/scene/layer.h"
#include "engine/text/bitmap_label.h"

namespace tavimor::engine {
namespace {

using lua::Byte;
using std::optional;

template <class T>
lua::ObjectClass<T> declare(std::string_view name, std::string_view base) {
    return {name, name, base};
}

void bindPlacement(ScriptClass& node) {
    node.method<&Node::getPosition>("getPosition", "-> x, y")
        .describe("Where the node's anchor lies, in points from its parent's bottom left.");
    node.method("getPositionX", "-> x", [](Node& self) { return self.getPosition().x; })
        .describe("The x of getPosition.");
    node.method("getPositionY", "-> y", [](Node& self) { return self.getPosition().y; })
        .describe("The y of getPosition.");
    node.method("setPosition", "x, y",
                [](Node& self, float x, float y) {
                    self.setPosition({x, y});
                })
        .describe("Places the node's anchor at that point of its parent, in points from the bottom left.");
    node.method<&Node::getAnchorPoint>("getAnchorPoint", "-> x, y")
        .describe(
            "The point of the node that its position places, as fractions of its size: 0, 0 its bottom left, 1, 1 its "
            "top right.");
    node.method("setAnchorPoint", "x, y",
                [](Node& self, float x, float y) {
                    self.setAnchorPoint({x, y});
                })
        .describe(
            "Sets the point of the node that its position places, and about which it scales and turns, as fractions of "
            "its size.");
    node.method<&Node::getContentSize>("getContentSize", "-> width, height")
        .describe("The node's size in points, before scaling.");
    node.method("setContentSize", "width, height",
                [](Node& self, float width, float height) {
                    self.setContentSize({width, height});
                })
        .describe("Sets the node's size in points, before scaling.");
    node.method<&Node::getScale>("getScale", "-> scale")
        .describe("The node's scale, 1 for its own size; its horizontal scale where the two differ.");
    node.method<&Node::setScale>("setScale", "scale")
        .describe("Scales the node, and what hangs under it, the same way across and up.");
    node.method<&Node::getScaleX>("getScaleX", "-> scale").describe("The node's horizontal scale.");
    node.method<&Node::setScaleX>("setScaleX", "scale").describe("Scales the node across only.");
    node.method<&Node::getScaleY>("getScaleY", "-> scale").describe("The node's vertical scale.");
    node.method<&Node::setScaleY>("setScaleY", "scale").describe("Scales the node up and down only.");
    node.method<&Node::getSkewX>("getSkewX", "-> degrees").describe("How far the node leans across, in degrees.");
    node.method<&Node::setSkewX>("setSkewX", "degrees").describe("Leans the node across by that many degrees.");
    node.method<&Node::getSkewY>("getSkewY", "-> degrees").describe("How far the node leans up, in degrees.");
    node.method<&Node::setSkewY>("setSkewY", "degrees").describe("Leans the node up by that many degrees.");
    node.method<&Node::getRotation>("getRotation", "-> degrees")
        .describe("How far the node is turned about its anchor, in degrees.");
    node.method<&Node::setRotation>("setRotation", "degrees")
        .describe("Turns the node about its anchor to that many degrees, clockwise.");
    node.method("convertToWorldSpace", "x, y -> worldX, worldY",
                [](Node& self, float x, float y) {
                    return self.convertToWorldSpace({x, y});
                })
        .describe(
            "The point of the node, in its own points from its bottom left, as a point of the screen, in points from "
            "the bottom left.");
    node.method("convertToNodeSpace", "worldX, worldY -> x, y",
                [](Node& self, float x, float y) {
                    return self.convertToNodeSpace({x, y});
                })
        .describe(
            "A point of the screen, in points from the bottom left, as a point of the node, from its bottom left.");
}

void bindAppearance(ScriptClass& node) {
    node.method<&Node::isVisible>("isVisible", "-> visible")
        .describe("Whether the node is drawn, and what hangs under it; true for a new one.");
    node.method<&Node::setVisible>("setVisible", "visible")
        .describe("Shows or hides the node and what hangs under it.");
    node.method<&Node::getColor>("getColor", "-> r, g, b")
        .describe("The node's colour, each 0 to 255; white for a new one.");
    node.method("setColor", "r, g, b",
                [](Node& self, Byte r, Byte g, Byte b) {
                    self.setColor({r, g, b});
                })
        .describe(
            "Sets the node's colour, each component 0 to 255 (their low eight bits); a picture or label is tinted by "
            "it.");
    node.method<&Node::getOpacity>("getOpacity", "-> opacity")
        .describe("How opaque the node is, 0 clear to 255 solid.");
    node.method("setOpacity", "opacity", [](Node& self, Byte opacity) { self.setOpacity(opacity); })
        .describe("Sets how opaque the node is, 0 clear to 255 solid (the low eight bits).");
}

void addChild(Node& self, Node& child, optional<int> zOrder, optional<int> tag) {
    self.addChild(&child, zOrder.value_or(child.getZOrder()), tag.value_or(child.getTag()));
}

void bindTree(ScriptClass& node) {
    using CleanUp = optional<bool>;
    node.method<&Node::getTag>("getTag", "-> tag")
        .describe("The number that the node is known by under its parent; -1 for a new one.");
    node.method<&Node::setTag>("setTag", "tag").describe("Sets the number that getChildByTag finds the node by.");
    node.method<&Node::getZOrder>("getZOrder", "-> zOrder")
        .describe("The node's drawing order among its siblings: higher draws on top.");
    node.method<&Node::setZOrder>("setZOrder", "zOrder")
        .describe("Sets the node's drawing order among its siblings, higher on top, and sorts it in again.");
    node.method<&Node::getParent>("getParent", "-> parent")
        .describe("The node that the node hangs under; nothing without one.");
    node.method<&Node::getChildByTag>("getChildByTag", "tag -> child")
        .describe("The first node under this one with that tag; nothing when none has it.");
    node.method("getChildrenCount", "-> count", [](Node& self) { return self.getChildren().size(); })
        .describe("How many nodes hang directly under this one.");
    node.method<addChild>("addChild", "child, zOrder, tag")
        .describe(
            "Hangs the child under this node, with the z order and tag given, or its own where left out; the parent "
            "then keeps it alive.");
    node.method("removeChild", "child, cleanUp",
                [](Node& self, Node& child, CleanUp all) { self.removeChild(&child, all != false); })
        .describe("Takes the child from under this node; with cleanUp true or left out, its actions stop too.");
    node.method("removeChildByTag", "tag, cleanUp",
                [](Node& self, int tag, CleanUp all) { self.removeChildByTag(tag, all != false); })
        .describe("Takes the first child of that tag from under this node, as removeChild does.");
    node.method("removeAllChildren", "cleanUp", [](Node& self, CleanUp all) { self.removeAllChildren(all != false); })
        .describe("Takes every child from under this node, as removeChild does.");
    node.method("removeFromParent", "cleanUp", [](Node& self, CleanUp all) { self.removeFromParent(all != false); })
        .describe(
            "Takes the node from under its parent, as removeChild does; it is freed at the frame's end unless "
            "something else holds it.");
    node.method<&Node::isRunning>("isRunning", "-> isRunning")
        .describe("Whether the node hangs in the scene on the screen, where its actions run.");
}

void openNode() {
    auto node = declare<Node>("Node", "Object");
    node.constructor("-> node").describe(
        "A new empty node, freed at the end of the frame unless a parent or retain holds it.");
    bindPlacement(node);
    bindAppearance(node);
    bindTree(node);
    node.method<&Node::runAction>("runAction", "action")
        .describe("Runs the action on the node; while the node is not in the scene, the action waits.");
    node.method<&Node::stopAction>("stopAction", "action").describe("Stops that action of the node.");
    node.method<&Node::stopActionByTag>("stopActionByTag", "tag")
        .describe("Stops the node's first action of that tag.");
    node.method<&Node::stopAllActions>("stopAllActions").describe("Stops every action of the node.");
    node.method<&Node::getActionByTag>("getActionByTag", "tag -> action")
        .describe("The node's first running action of that tag; nothing when none has it.");
}

void openNodeKinds() {
    declare<Layer>("Layer", "Node")
        .constructor("-> layer")
        .describe("A new empty layer, freed at the end of the frame unless a parent or retain holds it.");

    auto particles = declare<ParticleSystem>("ParticleSystem", "Node");
    particles.method<&ParticleSystem::stopSystem>("stopSystem")
        .describe("Stops making new particles; those already out live on.");
    particles.method<&ParticleSystem::resetSystem>("resetSystem")
        .describe("Starts the effect again from its beginning.");
    particles.method<&ParticleSystem::isActive>("isActive", "-> isActive")
        .describe("Whether the effect still makes new particles.");
    particles.method<&ParticleSystem::getParticleCount>("getParticleCount", "-> count")
        .describe("How many particles are out now.");

    auto bar = declare<ProgressTimer>("ProgressTimer", "Node");
    bar.method<&ProgressTimer::getPercentage>("getPercentage", "-> percentage")
        .describe("How full the bar is, 0 to 100.");
    bar.method<&ProgressTimer::setPercentage>("setPercentage", "percentage")
        .describe("Fills the bar that far, 0 to 100.");

    auto label = declare<BitmapLabel>("BitmapLabel", "Node");
    label.method<&BitmapLabel::getString>("getString", "-> text").describe("The label's text.");
    label.method<&BitmapLabel::setString>("setString", "text").describe("Shows that text in the label's bitmap font.");
}

// Group:create(action, ...) leaves nils out.
template <class Group>
Group* createGroup(lua::Rest members) {
    ActionList actions;
    for (int offset = 0; offset < members.size(); ++offset) {
        if (Ref<Action> action = members.get<Action>(offset)) actions.push_back(action);
    }
    return create<Group>(std::move(actions));
}

void openActionBases() {
    auto action = declare<Action>("Action", "Object");
    action.method<&Action::getTag>("getTag", "-> tag")
        .describe("The number that getActionByTag and stopActionByTag find the action by; -1 for a new one.");
    action.method<&Action::setTag>("setTag", "tag")
        .describe("Sets the number that the node's getActionByTag and stopActionByTag find the action by.");
    action.method<&Action::getDuration>("getDuration", "-> duration")
        .describe("How long the action takes, in seconds; 0 for an instant one.");
    declare<InstantAction>("InstantAction", "Action");
    declare<IntervalAction>("IntervalAction", "Action");
}

void openStockActions() {
    constexpr std::string_view kBase = "IntervalAction";
    declare<MoveBy>("MoveBy", kBase)
        .def("create", "duration, x, y -> action",
             [](float seconds, float x, float y) {
                 return create<MoveBy>(seconds, Point{x, y});
             })
        .describe("An action that moves its node by x and y points over duration seconds.");
    declare<ScaleTo>("ScaleTo", kBase)
        .def("create", "duration, scaleX, scaleY -> action",
             [](float seconds, float x, optional<float> y) { return create<ScaleTo>(seconds, x, y.value_or(x)); })
        .describe("An action that scales its node to scaleX and scaleY (scaleX when left out) over duration seconds.");
    declare<SkewBy>("SkewBy", kBase)
        .constructor<float, float, float>("duration, degreesX, degreesY -> action")
        .describe("An action that leans its node further by those degrees over duration seconds.");
    declare<SkewTo>("SkewTo", kBase)
        .constructor<float, float, float>("duration, degreesX, degreesY -> action")
        .describe("An action that leans its node to those degrees over duration seconds.");
    declare<FadeIn>("FadeIn", kBase)
        .constructor<float>("duration -> action")
        .describe("An action that takes its node from clear to solid over duration seconds.");
    declare<FadeOut>("FadeOut", kBase)
        .constructor<float>("duration -> action")
        .describe("An action that takes its node from solid to clear over duration seconds.");
    declare<Blink>("Blink", kBase)
        .constructor<float, int>("duration, blinks -> action")
        .describe(
            "An action that hides and shows its node blinks times over duration seconds, and leaves it as it was.");
    declare<Delay>("Delay", kBase)
        .constructor<float>("duration -> action")
        .describe("An action that does nothing for duration seconds, to wait within a Sequence.");
    declare<Sequence>("Sequence", kBase)
        .def<createGroup<Sequence>>("create", "actions... -> action")
        .describe("An action that runs the actions one after another; nils are left out.");
    declare<Together>("Together", kBase)
        .def<createGroup<Together>>("create", "actions... -> action")
        .describe("An action that runs the actions at once, lasting as long as the longest; nils are left out.");
    declare<RepeatForever>("RepeatForever", kBase)
        .def("create", "inner -> action", [](IntervalAction& inner) { return create<RepeatForever>(&inner); })
        .describe("An action that runs inner again and again until it is stopped.");

    auto ease = declare<Ease>("Ease", kBase);
    ease.def("sineIn", "inner -> action", [](IntervalAction& inner) { return create<Ease>(Ease::sineIn, &inner); })
        .describe("An action that runs inner starting slowly and speeding up, on a sine curve.");
    ease.def("sineOut", "inner -> action", [](IntervalAction& inner) { return create<Ease>(Ease::sineOut, &inner); })
        .describe("An action that runs inner starting fast and slowing down, on a sine curve.");
    ease.def("exponentialIn", "inner -> action",
             [](IntervalAction& inner) { return create<Ease>(Ease::exponentialIn, &inner); })
        .describe("An action that runs inner starting very slowly and speeding up sharply.");
}

}  // namespace

void openEngineTypes() {
    lua::secureToluaLibrary();
    auto object = declare<Object>("Object", {});
    object.method<lua::retainForScript>("retain").describe(
        "Keeps the object alive until a matching release, though nothing else holds it.");
    object.method<lua::releaseForScript>("release").describe(
        "Undoes one retain of the script's; more releases than retains do nothing.");

    openNode();
    openNodeKinds();
    openActionBases();
    openStockActions();
}

}  // namespace tavimor::engine
