// Runs actions queued from other threads on the main thread, once per frame.
#pragma once
#include "engine/core/object.h"
#include "engine/time/time.h"

class ExecuteOnMainThread : public engine::Component {
public:
    // Safe to add to from any thread; the game itself adds nothing.
    static engine::MainThreadQueue& RunOnMainThread() { return engine::MainThreadQueue::instance(); }
    void Update() override {
        if (!RunOnMainThread().empty()) RunOnMainThread().drain();
    }
};
