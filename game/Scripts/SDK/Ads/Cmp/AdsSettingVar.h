// A setting kept in the preference store, read once and then served from a cache. Listeners
// hear about changes made through it; a value written to the store by other means is not seen
// until the next launch.
#pragma once
#include "engine/signal/event.h"

#include <optional>
#include <string>
#include <utility>

template <class T>
class AdsSettingVar {
public:
    AdsSettingVar(std::string key, T defaultV) : defaultValue(std::move(defaultV)), key(std::move(key)) {}
    virtual ~AdsSettingVar() = default;

    virtual T Value() = 0;                          // the cache, filled from the store on first read
    virtual void SetValue(T value) = 0;             // cache, store and tell the listeners
    virtual void AddValueWithoutDispatch(T value) = 0;

    void UpdateWithoutDispatch(T newValue) { v = std::move(newValue); }   // cache only
    void Dispatch() {
        if (onValueChange.count() > 0) onValueChange.Invoke(Value());
    }

    std::optional<T> v;                             // empty until first read or set
    T defaultValue;                                 // used when the key is absent
    std::string key;
    engine::Event<T> onValueChange;
};
