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
    node.method<&Node::getPosition>("getPosition", "-> x, y");
    node.method("getPositionX", "-> x", [](Node& self) { return self.getPosition().x; });
    node.method("getPositionY", "-> y", [](Node& self) { return self.getPosition().y; });
    node.method("setPosition", "x, y", [](Node& self, float x, float y) { self.setPosition({x, y}); });
    node.method<&Node::getAnchorPoint>("getAnchorPoint", "-> x, y");
    node.method("setAnchorPoint", "x, y", [](Node& self, float x, float y) { self.setAnchorPoint({x, y}); });
    node.method<&Node::getContentSize>("getContentSize", "-> width, height");
    node.method("setContentSize", "width, height", [](Node& self, float width, float height) {
        self.setContentSize({width, height});
    });
    node.method<&Node::getScale>("getScale", "-> scale");
    node.method<&Node::setScale>("setScale", "scale");
    node.method<&Node::getScaleX>("getScaleX", "-> scale");
    node.method<&Node::setScaleX>("setScaleX", "scale");
    node.method<&Node::getScaleY>("getScaleY", "-> scale");
    node.method<&Node::setScaleY>("setScaleY", "scale");
    node.method<&Node::getSkewX>("getSkewX", "-> degrees");
    node.method<&Node::setSkewX>("setSkewX", "degrees");
    node.method<&Node::getSkewY>("getSkewY", "-> degrees");
    node.method<&Node::setSkewY>("setSkewY", "degrees");
    node.method<&Node::getRotation>("getRotation", "-> degrees");
    node.method<&Node::setRotation>("setRotation", "degrees");
    node.method("convertToWorldSpace", "x, y -> worldX, worldY", [](Node& self, float x, float y) {
        return self.convertToWorldSpace({x, y});
    });
    node.method("convertToNodeSpace", "worldX, worldY -> x, y", [](Node& self, float x, float y) {
        return self.convertToNodeSpace({x, y});
    });
}

void bindAppearance(ScriptClass& node) {
    node.method<&Node::isVisible>("isVisible", "-> visible");
    node.method<&Node::setVisible>("setVisible", "visible");
    node.method<&Node::getColor>("getColor", "-> r, g, b");
    node.method("setColor", "r, g, b", [](Node& self, Byte r, Byte g, Byte b) { self.setColor({r, g, b}); });
    node.method<&Node::getOpacity>("getOpacity", "-> opacity");
    node.method("setOpacity", "opacity", [](Node& self, Byte opacity) { self.setOpacity(opacity); });
}

void addChild(Node& self, Node& child, optional<int> zOrder, optional<int> tag) {
    self.addChild(&child, zOrder.value_or(child.getZOrder()), tag.value_or(child.getTag()));
}

void bindTree(ScriptClass& node) {
    using CleanUp = optional<bool>;
    node.method<&Node::getTag>("getTag", "-> tag");
    node.method<&Node::setTag>("setTag", "tag");
    node.method<&Node::getZOrder>("getZOrder", "-> zOrder");
    node.method<&Node::setZOrder>("setZOrder", "zOrder");
    node.method<&Node::getParent>("getParent", "-> parent");
    node.method<&Node::getChildByTag>("getChildByTag", "tag -> child");
    node.method("getChildrenCount", "-> count", [](Node& self) { return self.getChildren().size(); });
    node.method<addChild>("addChild", "child, zOrder, tag");
    node.method("removeChild", "child, cleanUp",
                [](Node& self, Node& child, CleanUp all) { self.removeChild(&child, all != false); });
    node.method("removeChildByTag", "tag, cleanUp",
                [](Node& self, int tag, CleanUp all) { self.removeChildByTag(tag, all != false); });
    node.method("removeAllChildren", "cleanUp", [](Node& self, CleanUp all) { self.removeAllChildren(all != false); });
    node.method("removeFromParent", "cleanUp", [](Node& self, CleanUp all) { self.removeFromParent(all != false); });
    node.method<&Node::isRunning>("isRunning", "-> isRunning");
}

void openNode() {
    auto node = declare<Node>("Node", "Object");
    node.constructor("-> node");
    bindPlacement(node);
    bindAppearance(node);
    bindTree(node);
    node.method<&Node::runAction>("runAction", "action");
    node.method<&Node::stopAction>("stopAction", "action");
    node.method<&Node::stopActionByTag>("stopActionByTag", "tag");
    node.method<&Node::stopAllActions>("stopAllActions");
    node.method<&Node::getActionByTag>("getActionByTag", "tag -> action");
}

void openNodeKinds() {
    declare<Layer>("Layer", "Node").constructor("-> layer");

    auto particles = declare<ParticleSystem>("ParticleSystem", "Node");
    particles.method<&ParticleSystem::stopSystem>("stopSystem");
    particles.method<&ParticleSystem::resetSystem>("resetSystem");
    particles.method<&ParticleSystem::isActive>("isActive", "-> isActive");
    particles.method<&ParticleSystem::getParticleCount>("getParticleCount", "-> count");

    auto bar = declare<ProgressTimer>("ProgressTimer", "Node");
    bar.method<&ProgressTimer::getPercentage>("getPercentage", "-> percentage");
    bar.method<&ProgressTimer::setPercentage>("setPercentage", "percentage");

    auto label = declare<BitmapLabel>("BitmapLabel", "Node");
    label.method<&BitmapLabel::getString>("getString", "-> text");
    label.method<&BitmapLabel::setString>("setString", "text");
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
    action.method<&Action::getTag>("getTag", "-> tag");
    action.method<&Action::setTag>("setTag", "tag");
    action.method<&Action::getDuration>("getDuration", "-> duration");
    declare<InstantAction>("InstantAction", "Action");
    declare<IntervalAction>("IntervalAction", "Action");
}

void openStockActions() {
    constexpr std::string_view kBase = "IntervalAction";
    declare<MoveBy>("MoveBy", kBase).def("create", "duration, x, y -> action", [](float seconds, float x, float y) {
        return create<MoveBy>(seconds, Point{x, y});
    });
    declare<ScaleTo>("ScaleTo", kBase)
        .def("create", "duration, scaleX, scaleY -> action",
             [](float seconds, float x, optional<float> y) { return create<ScaleTo>(seconds, x, y.value_or(x)); });
    declare<SkewBy>("SkewBy", kBase).constructor<float, float, float>("duration, degreesX, degreesY -> action");
    declare<SkewTo>("SkewTo", kBase).constructor<float, float, float>("duration, degreesX, degreesY -> action");
    declare<FadeIn>("FadeIn", kBase).constructor<float>("duration -> action");
    declare<FadeOut>("FadeOut", kBase).constructor<float>("duration -> action");
    declare<Blink>("Blink", kBase).constructor<float, int>("duration, blinks -> action");
    declare<Delay>("Delay", kBase).constructor<float>("duration -> action");
    declare<Sequence>("Sequence", kBase).def<createGroup<Sequence>>("create", "actions... -> action");
    declare<Together>("Together", kBase).def<createGroup<Together>>("create", "actions... -> action");
    declare<RepeatForever>("RepeatForever", kBase).def("create", "inner -> action", [](IntervalAction& inner) {
        return create<RepeatForever>(&inner);
    });

    auto ease = declare<Ease>("Ease", kBase);
    ease.def("sineIn", "inner -> action", [](IntervalAction& inner) { return create<Ease>(Ease::sineIn, &inner); });
    ease.def("sineOut", "inner -> action", [](IntervalAction& inner) { return create<Ease>(Ease::sineOut, &inner); });
    ease.def("exponentialIn", "inner -> action",
             [](IntervalAction& inner) { return create<Ease>(Ease::exponentialIn, &inner); });
}

}  // namespace

void openEngineTypes() {
    lua::secureToluaLibrary();
    auto object = declare<Object>("Object", {});
    object.method<lua::retainForScript>("retain");
    object.method<lua::releaseForScript>("release");

    openNode();
    openNodeKinds();
    openActionBases();
    openStockActions();
}

}  // namespace tavimor::engine
