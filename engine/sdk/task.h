// How an asynchronous service request ended. Every stand-in delivers its answers through the
// main-thread queue, so callers may touch game state in them directly.
#pragma once

namespace engine::sdk {

enum class TaskStatus { Completed = 0, Faulted = 1, Cancelled = 2 };

inline const char* toString(TaskStatus s) {
    switch (s) {
    case TaskStatus::Completed: return "Completed";
    case TaskStatus::Faulted: return "Faulted";
    case TaskStatus::Cancelled: return "Cancelled";
    }
    return "?";
}

} // namespace engine::sdk
