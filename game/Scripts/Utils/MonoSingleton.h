// Bases of the game's singletons.
//
// MonoSingleton<T>: a scene component that must exist once. The first instance to wake is kept
// (and survives scene loads unless IsDesTroyOnLoad); later duplicates remove themselves. Ins()
// finds or creates the instance, and once the kept instance has been destroyed it returns null
// for the rest of the process instead of quietly building a new one.
// Singleton<T>: a plain object created on first use and kept for the process.
#pragma once
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"

#include <algorithm>
#include <cctype>
#include <string>

template <class T>
class MonoSingleton : public engine::Component {
public:
    bool IsDesTroyOnLoad = false;   // = false: the kept instance survives scene loads
    bool PrintTrace = false;        // = false: the four trace lines are off

    static T* Ins() {
        ensureResetHook();
        if (T* t = _instance.get()) return t;
        if (IsDestroyed) return nullptr;
        T* found = engine::World::get().FindFirst<T>();
        if (!found) {
            engine::Object* o = engine::Object::Create("__" + Tag() + " (Singleton)");
            found = o->AddComponent<T>();
        }
        setInstance(found);
        return found;
    }

    static std::string Tag() { return engine::TypeNameOf<T>(); }
    static bool IsAwakened;
    static bool IsStarted;
    static bool IsDestroyed;

    void LogInfo(const std::string& message = "") { engine::log::info(prefixed(message)); }
    void LogWarning(const std::string& message = "") { engine::log::warning(prefixed(message)); }
    void LogError(const std::string& message = "") { engine::log::error(prefixed(message)); }

protected:
    virtual void SingletonAwakened() {}
    virtual void SingletonStarted() {}
    virtual void SingletonDestroyed() {}
    // A second T woke up: it removes itself, the kept one stays.
    virtual void NotifyInstanceRepeated() { engine::Object::Destroy(GetComponent<T>()); }

    void Awake() override {
        ensureResetHook();
        T* c = GetComponent<T>();
        if (!_instance.get()) {
            setInstance(c);
            if (!IsDesTroyOnLoad) engine::Object::DontDestroyOnLoad(gameObject());
        } else if (c != _instance.get()) {
            Trace(engine::LogLevel::Warning, "duplicate " + Tag() + " on '" + gameObject()->name + "' removed");
            NotifyInstanceRepeated();
            return;
        }
        if (IsAwakened) return;
        Trace(engine::LogLevel::Info, "awake " + Tag() + " on '" + gameObject()->name + "'");
        SingletonAwakened();
        IsAwakened = true;
    }

    void Start() override {
        if (IsStarted) return;
        Trace(engine::LogLevel::Info, "start " + Tag());
        SingletonStarted();
        IsStarted = true;
    }

    void OnDestroy() override {
        // Identity, not liveness: our own handle reads as empty while we are being destroyed.
        if (static_cast<const void*>(this) != static_cast<const void*>(_raw)) return;
        IsDestroyed = true;
        Trace(engine::LogLevel::Info, "destroy " + Tag());
        SingletonDestroyed();
    }

    void Trace(engine::LogLevel level, const std::string& message) {
        if (!PrintTrace) return;
        std::string up = Tag();
        std::transform(up.begin(), up.end(), up.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        engine::log::write(level, "<b>[" + std::to_string(engine::Time::frameCount()) + "][" + up + "] " + message + " </b>");
    }

private:
    static std::string prefixed(const std::string& m) { return "[Debug][" + Tag() + "]:" + m; }
    static void setInstance(T* t) {
        _instance = engine::Weak<T>(t);
        _raw = t;
    }
    static void ensureResetHook() {
        if (_hooked) return;
        _hooked = true;
        engine::Runtime::AddResetHook([] {
            _instance.reset();
            _raw = nullptr;
            IsAwakened = IsStarted = IsDestroyed = false;
        });
    }
    static inline engine::Weak<T> _instance;
    static inline T* _raw = nullptr;
    static inline bool _hooked = false;
};

template <class T> inline bool MonoSingleton<T>::IsAwakened = false;
template <class T> inline bool MonoSingleton<T>::IsStarted = false;
template <class T> inline bool MonoSingleton<T>::IsDestroyed = false;

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance) instance = new T();   // kept for the whole process
        return *instance;
    }
    static void ResetForTests() {
        delete instance;
        instance = nullptr;
    }
private:
    static inline T* instance = nullptr;
};
