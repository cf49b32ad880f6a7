// Typed signal hub: one signal instance per type for the whole process.
//
//   struct ShowLevelSignals : engine::Signal<int> {};
//   engine::Signals::Get<ShowLevelSignals>().AddListener(this, &GameManager::ShowLevel);
//   engine::Signals::Get<ShowLevelSignals>().Dispatch(3);
//
// Dispatch is synchronous, in the order listeners were added, over the list as it stood when
// the dispatch began. A listener added twice runs twice; a removal takes away one registration
// of an equal listener (same receiver, same member function, or same key). A listener whose
// receiver has been destroyed never runs, even if it never removed itself.
#pragma once
#include "engine/core/life.h"

#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class SignalBase {
public:
    virtual ~SignalBase() = default;
    virtual void RemoveAll() = 0;
    virtual size_t listenerCount() const = 0;
};

template <class... Args>
class Signal : public SignalBase {
public:
    using Fn = std::function<void(Args...)>;

    // A member function of a receiver. Receivers that are Trackable (components, objects) are
    // watched: once destroyed, their registration is skipped.
    template <class R>
    void AddListener(R* receiver, void (R::*method)(Args...)) {
        Slot s;
        s.receiver = receiver;
        s.setKey(method);
        s.fn = [receiver, method](Args... a) { (receiver->*method)(a...); };
        if constexpr (std::is_base_of_v<Trackable, R>) s.life = static_cast<Trackable*>(receiver)->lifeToken();
        add(std::move(s));
    }
    template <class R>
    void RemoveListener(R* receiver, void (R::*method)(Args...)) {
        Slot probe;
        probe.receiver = receiver;
        probe.setKey(method);
        remove(probe);
    }
    // A free function or lambda under a key (usually the receiver's this); removal is by key.
    void AddListener(const void* key, Fn fn, const Trackable* watch = nullptr) {
        Slot s;
        s.receiver = key;
        s.fn = std::move(fn);
        if (watch) s.life = watch->lifeToken();
        add(std::move(s));
    }
    void RemoveListener(const void* key) {
        Slot probe;
        probe.receiver = key;
        remove(probe);
    }

    void Dispatch(Args... args) {
        std::shared_ptr<const std::vector<Slot>> snap = slots_;   // the list as it stands now
        if (!snap) return;
        for (const Slot& s : *snap) {
            if (s.life && !s.life->alive) continue;
            s.fn(args...);
        }
    }

    void RemoveAll() override { slots_.reset(); }
    size_t listenerCount() const override { return slots_ ? slots_->size() : 0; }

private:
    struct Slot {
        const void* receiver = nullptr;
        unsigned char key[32] = {};
        size_t keyLen = 0;
        std::shared_ptr<LifeToken> life;
        Fn fn;
        template <class M> void setKey(M m) {
            static_assert(sizeof(M) <= sizeof(key), "member pointer too large");
            std::memcpy(key, &m, sizeof(M));
            keyLen = sizeof(M);
        }
        bool sameAs(const Slot& o) const {
            return receiver == o.receiver && keyLen == o.keyLen && std::memcmp(key, o.key, keyLen) == 0;
        }
    };
    // Copy-on-write: a dispatch in progress keeps the old list alive and unchanged.
    void add(Slot s) {
        auto next = slots_ ? std::make_shared<std::vector<Slot>>(*slots_) : std::make_shared<std::vector<Slot>>();
        next->push_back(std::move(s));
        slots_ = std::move(next);
    }
    void remove(const Slot& probe) {
        if (!slots_) return;
        for (size_t i = 0; i < slots_->size(); ++i) {
            if ((*slots_)[i].sameAs(probe)) {
                auto next = std::make_shared<std::vector<Slot>>(*slots_);
                next->erase(next->begin() + static_cast<long>(i));
                slots_ = std::move(next);
                return;
            }
        }
    }
    std::shared_ptr<const std::vector<Slot>> slots_;
};

class Signals {
public:
    // The one instance of S, created on first request.
    template <class S>
    static S& Get() {
        auto& m = map();
        auto it = m.find(std::type_index(typeid(S)));
        if (it == m.end()) it = m.emplace(std::type_index(typeid(S)), std::make_unique<S>()).first;
        return static_cast<S&>(*it->second);
    }
    static void ClearAll() {                      // tests: every signal loses its listeners
        for (auto& [k, v] : map()) v->RemoveAll();
    }
private:
    static std::unordered_map<std::type_index, std::unique_ptr<SignalBase>>& map() {
        static std::unordered_map<std::type_index, std::unique_ptr<SignalBase>> m;
        return m;
    }
};

} // namespace engine
