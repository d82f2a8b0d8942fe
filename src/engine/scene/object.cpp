#include "engine/scene/object.h"

#include <vector>

namespace tavimor::engine {
namespace {

// Keeps a destructor that briefly holds its own object from deleting it a second time.
constexpr unsigned kReferencesWhileDying = 1U << 30;

std::vector<Object*>& autoreleasePool() {
    static auto& pool = *new std::vector<Object*>;
    return pool;
}

}  // namespace

Object::~Object() { expire(); }

void Object::release() {
    if (--references_ > 0) return;
    references_ = kReferencesWhileDying;
    expire();
    delete this;
}

void Object::autorelease() { autoreleasePool().push_back(this); }

const std::shared_ptr<bool>& Object::aliveFlag() {
    if (!alive_) alive_ = std::make_shared<bool>(references_ < kReferencesWhileDying / 2);
    return alive_;
}

void Object::expire() {
    if (alive_) *alive_ = false;
    scriptCompanion_.reset();
}

void drainAutoreleasePool() {
    // Destructors may autorelease further objects.
    auto& pool = autoreleasePool();
    while (!pool.empty()) {
        Object* object = pool.back();
        pool.pop_back();
        object->release();
    }
}

}  // namespace tavimor::engine
