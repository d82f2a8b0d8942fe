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
    node.method<&Node::getPosition>("getPosition");
    node.method("getPositionX", [](Node& self) { return self.getPosition().x; });
    node.method("getPositionY", [](Node& self) { return self.getPosition().y; });
    node.method("setPosition", [](Node& self, float x, float y) { self.setPosition({x, y}); });
    node.method<&Node::getAnchorPoint>("getAnchorPoint");
    node.method("setAnchorPoint", [](Node& self, float x, float y) { self.setAnchorPoint({x, y}); });
    node.method<&Node::getContentSize>("getContentSize");
    node.method("setContentSize", [](Node& self, float width, float height) { self.setContentSize({width, height}); });
    node.method<&Node::getScale>("getScale");
    node.method<&Node::setScale>("setScale");
    node.method<&Node::getScaleX>("getScaleX");
    node.method<&Node::setScaleX>("setScaleX");
    node.method<&Node::getScaleY>("getScaleY");
    node.method<&Node::setScaleY>("setScaleY");
    node.method<&Node::getSkewX>("getSkewX");
    node.method<&Node::setSkewX>("setSkewX");
    node.method<&Node::getSkewY>("getSkewY");
    node.method<&Node::setSkewY>("setSkewY");
    node.method<&Node::getRotation>("getRotation");
    node.method<&Node::setRotation>("setRotation");
    node.method("convertToWorldSpace", [](Node& self, float x, float y) { return self.convertToWorldSpace({x, y}); });
    node.method("convertToNodeSpace", [](Node& self, float x, float y) { return self.convertToNodeSpace({x, y}); });
}

void bindAppearance(ScriptClass& node) {
    node.method<&Node::isVisible>("isVisible");
    node.method<&Node::setVisible>("setVisible");
    node.method<&Node::getColor>("getColor");
    node.method("setColor", [](Node& self, Byte r, Byte g, Byte b) { self.setColor({r, g, b}); });
    node.method<&Node::getOpacity>("getOpacity");
    node.method("setOpacity", [](Node& self, Byte opacity) { self.setOpacity(opacity); });
}

void addChild(Node& self, Node& child, optional<int> zOrder, optional<int> tag) {
    self.addChild(&child, zOrder.value_or(child.getZOrder()), tag.value_or(child.getTag()));
}

void bindTree(ScriptClass& node) {
    using CleanUp = optional<bool>;
    node.method<&Node::getTag>("getTag");
    node.method<&Node::setTag>("setTag");
    node.method<&Node::getZOrder>("getZOrder");
    node.method<&Node::setZOrder>("setZOrder");
    node.method<&Node::getParent>("getParent");
    node.method<&Node::getChildByTag>("getChildByTag");
    node.method("getChildrenCount", [](Node& self) { return self.getChildren().size(); });
    node.method<addChild>("addChild");
    node.method("removeChild", [](Node& self, Node& child, CleanUp all) { self.removeChild(&child, all != false); });
    node.method("removeChildByTag", [](Node& self, int tag, CleanUp all) { self.removeChildByTag(tag, all != false); });
    node.method("removeAllChildren", [](Node& self, CleanUp all) { self.removeAllChildren(all != false); });
    node.method("removeFromParent", [](Node& self, CleanUp all) { self.removeFromParent(all != false); });
    node.method<&Node::isRunning>("isRunning");
}

void openNode() {
    auto node = declare<Node>("Node", "Object");
    node.constructor();
    bindPlacement(node);
    bindAppearance(node);
    bindTree(node);
    node.method<&Node::runAction>("runAction");
    node.method<&Node::stopAction>("stopAction");
    node.method<&Node::stopActionByTag>("stopActionByTag");
    node.method<&Node::stopAllActions>("stopAllActions");
    node.method<&Node::getActionByTag>("getActionByTag");
}

void openNodeKinds() {
    declare<Layer>("Layer", "Node").constructor();

    auto particles = declare<ParticleSystem>("ParticleSystem", "Node");
    particles.method<&ParticleSystem::stopSystem>("stopSystem");
    particles.method<&ParticleSystem::resetSystem>("resetSystem");
    particles.method<&ParticleSystem::isActive>("isActive");
    particles.method<&ParticleSystem::getParticleCount>("getParticleCount");

    auto bar = declare<ProgressTimer>("ProgressTimer", "Node");
    bar.method<&ProgressTimer::getPercentage>("getPercentage");
    bar.method<&ProgressTimer::setPercentage>("setPercentage");

    auto label = declare<BitmapLabel>("BitmapLabel", "Node");
    label.method<&BitmapLabel::getString>("getString");
    label.method<&BitmapLabel::setString>("setString");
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
    action.method<&Action::getTag>("getTag");
    action.method<&Action::setTag>("setTag");
    action.method<&Action::getDuration>("getDuration");
    declare<InstantAction>("InstantAction", "Action");
    declare<IntervalAction>("IntervalAction", "Action");
}

void openStockActions() {
    constexpr std::string_view kBase = "IntervalAction";
    declare<MoveBy>("MoveBy", kBase).def("create", [](float seconds, float x, float y) {
        return create<MoveBy>(seconds, Point{x, y});
    });
    declare<ScaleTo>("ScaleTo", kBase).def("create", [](float seconds, float x, optional<float> y) {
        return create<ScaleTo>(seconds, x, y.value_or(x));
    });
    declare<SkewBy>("SkewBy", kBase).constructor<float, float, float>();
    declare<SkewTo>("SkewTo", kBase).constructor<float, float, float>();
    declare<FadeIn>("FadeIn", kBase).constructor<float>();
    declare<FadeOut>("FadeOut", kBase).constructor<float>();
    declare<Blink>("Blink", kBase).constructor<float, int>();
    declare<Delay>("Delay", kBase).constructor<float>();
    declare<Sequence>("Sequence", kBase).def<createGroup<Sequence>>("create");
    declare<Together>("Together", kBase).def<createGroup<Together>>("create");
    declare<RepeatForever>("RepeatForever", kBase).def("create", [](IntervalAction& inner) {
        return create<RepeatForever>(&inner);
    });

    auto ease = declare<Ease>("Ease", kBase);
    ease.def("sineIn", [](IntervalAction& inner) { return create<Ease>(Ease::sineIn, &inner); });
    ease.def("sineOut", [](IntervalAction& inner) { return create<Ease>(Ease::sineOut, &inner); });
    ease.def("exponentialIn", [](IntervalAction& inner) { return create<Ease>(Ease::exponentialIn, &inner); });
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
