#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace tavimor::engine {

// Base of everything that is shared by counting. An object is born with one reference, which
// makeRef() adopts and create() gives to the autorelease pool. Main thread only.
class Object {
public:
    // Something that ends together with an object, just before the object's destructors run.
    struct Companion {
        virtual ~Companion() = default;
    };

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++references_; }
    void release();
    // Gives one reference back at the end of the frame.
    void autorelease();
    unsigned referenceCount() const { return references_; }

    // Reserved for the object's Lua value.
    std::unique_ptr<Companion>& scriptCompanion() { return scriptCompanion_; }

private:
    template <class T>
    friend class WeakRef;

    const std::shared_ptr<bool>& aliveFlag();
    void expire();

    unsigned references_ = 1;
    std::shared_ptr<bool> alive_;  // made for the first weak reference
    std::unique_ptr<Companion> scriptCompanion_;
};

// Releases what was autoreleased since the last call; the director does so after every frame.
void drainAutoreleasePool();

// Holds one reference to an object, or nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    // Takes over a reference that the caller already holds.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        return ref;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// Names an object without keeping it alive. It reads as null from the moment the last reference
// goes, before any destructor runs.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), alive_(object ? object->aliveFlag() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

// A new object that lives to the end of the frame unless something retains it.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

}  // namespace tavimor::engine
