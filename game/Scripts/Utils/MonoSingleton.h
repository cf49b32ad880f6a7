// Bases of the game's singletons.
//
// MonoSingleton<T>: a scene component that must exist once. The first instance to wake is kept
// (and survives scene loads unless IsDesTroyOnLoad); later duplicates remove themselves. Ins()
// finds or creates the instance, and once the kept instance has been destroyed it returns null
// for the rest of the world's life instead of quietly building a new one. What it keeps (the
// instance and its awake, start and destroy marks) belongs to the world: a reset world is a
// fresh launch.
// Singleton<T>: a plain object created on first use and kept for the world's life.
#pragma once
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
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
        if (T* t = state().instance.get()) return t;
        if (state().destroyed) return nullptr;
        T* found = engine::World::get().FindFirst<T>();
        if (!found) {
            engine::Object* o = engine::Object::Create("__" + Tag() + " (Singleton)");
            found = o->AddComponent<T>();
        }
        setInstance(found);
        return found;
    }

    static std::string Tag() { return engine::TypeNameOf<T>(); }
    static bool IsAwakened() { return state().awakened; }
    static bool IsStarted() { return state().started; }
    static bool IsDestroyed() { return state().destroyed; }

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
        T* c = GetComponent<T>();
        if (!state().instance.get()) {
            setInstance(c);
            if (!IsDesTroyOnLoad) engine::Object::DontDestroyOnLoad(gameObject());
        } else if (c != state().instance.get()) {
            Trace(engine::LogLevel::Warning, "duplicate " + Tag() + " on '" + gameObject()->name + "' removed");
            NotifyInstanceRepeated();
            return;
        }
        if (state().awakened) return;
        Trace(engine::LogLevel::Info, "awake " + Tag() + " on '" + gameObject()->name + "'");
        SingletonAwakened();
        state().awakened = true;
    }

    void Start() override {
        if (state().started) return;
        Trace(engine::LogLevel::Info, "start " + Tag());
        SingletonStarted();
        state().started = true;
    }

    void OnDestroy() override {
        // Identity, not liveness: our own handle reads as empty while we are being destroyed.
        if (static_cast<const void*>(this) != static_cast<const void*>(state().raw)) return;
        state().destroyed = true;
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
    struct State {
        engine::Weak<T> instance;
        T* raw = nullptr;
        bool awakened = false;
        bool started = false;
        bool destroyed = false;
    };
    static State& state() { return engine::World::get().Local<State>(); }
    static void setInstance(T* t) {
        state().instance = engine::Weak<T>(t);
        state().raw = t;
    }
};

template <class T>
class Singleton {
public:
    // Made on first use and kept by the world: the program's one world lasts its whole run, and
    // a reset world (a fresh launch) makes a new one.
    static T& Instance() { return engine::World::get().Local<T>(); }
};
