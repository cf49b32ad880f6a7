// Lifetime tracking: anything a tween, routine or listener may outlive derives from Trackable,
// and holders keep a Weak<T>, which reads as empty once the target is destroyed.
#pragma once
#include <memory>

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Trackable {
public:
    Trackable() : life_(std::make_shared<LifeToken>()) {}
    Trackable(const Trackable&) : life_(std::make_shared<LifeToken>()) {}   // a copy is a new thing
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { life_->alive = false; }
    bool isAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
protected:
    void markDead() { life_->alive = false; }   // destruction requested: handles go empty now
private:
    std::shared_ptr<LifeToken> life_;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* p) : p_(p), token_(p ? p->lifeToken() : nullptr) {}
    T* get() const { return token_ && token_->alive ? p_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }
    bool isSet() const { return token_ != nullptr; }     // was given something, alive or not
    void reset() { p_ = nullptr; token_.reset(); }
    bool operator==(const Weak& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
private:
    T* p_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

} // namespace engine
