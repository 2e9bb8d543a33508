#pragma once
// Base of everything a scene owns, and the weak handle that components hold.
#include <cstdint>
#include <memory>

namespace wt {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once the engine has destroyed it; handles to it test empty from then on.
    bool IsAlive() const { return alive_; }
    uint64_t InstanceId() const { return id_; }

protected:
    friend class Engine;
    friend class Lifecycle;
    bool alive_ = true;

private:
    uint64_t id_;
};

// Weak handle to an object or component. Tests empty when nothing was set or
// when its target was destroyed; never keeps its target alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Set(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Set(other.Get());
    }

    T* Get() const {
        if (!raw_ || token_.expired() || !static_cast<const Object*>(raw_)->IsAlive()) return nullptr;
        return raw_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        raw_ = nullptr;
        token_.reset();
    }
    // The target as set, even if destroyed since; for identity checks only.
    const T* Raw() const { return raw_; }

private:
    void Set(T* target) {
        raw_ = target;
        if (target)
            token_ = static_cast<Object*>(target)->weak_from_this();
        else
            token_.reset();
    }
    T* raw_ = nullptr;
    std::weak_ptr<Object> token_;
};

}  // namespace wt
