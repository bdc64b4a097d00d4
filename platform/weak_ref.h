#pragma once

#include <memory>

#include "platform/object.h"

namespace platform {

// Observes an Object that may die first: Get() is nullptr once it has been destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object) {  // NOLINT(google-explicit-constructor)
        if (object_ != nullptr) alive_ = static_cast<const Object*>(object_)->AliveFlag();
    }

    T* Get() const { return (alive_ != nullptr && *alive_) ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        object_ = nullptr;
        alive_.reset();
    }

    // Same object (even if it has died since).
    bool operator==(const WeakRef& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace platform
