/*
 * Gates analytics events behind a dependency check and appends those that pass to the local event
 * journal. A check must have answered Available through the main-thread queue before logEvent
 * writes anything; until then, or with collection off, events are only counted. The flags and the
 * count live in the one service object held by the world.
 */
#include "engine/sdk/analytics.h"

#include "engine/log/log.h"
#include "engine/core/world.h"
#include "engine/sdk/event_log.h"
#include "engine/time/time.h"

namespace engine::sdk {

const char* toString(DependencyStatus s) {
    switch (s) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "?";
}

// Kept by the world: a reset world is a fresh launch for the service as well.
AnalyticsService& AnalyticsService::instance() { return World::get().Local<AnalyticsService>(); }

void AnalyticsService::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Copied now, so a later setDependencyOutcome doesn't change an answer already queued.
    DependencyStatus outcome = outcome_;
    MainThreadQueue::instance().enqueue([this, outcome, done = std::move(done)] {
        // Set before the callback runs, so the callback can log at once. A later check with
        // another outcome closes the gate again.
        available_ = outcome == DependencyStatus::Available;
        if (done) done(outcome);
    });
}

void AnalyticsService::logEvent(const std::string& name) { logEvent(name, {}); }

void AnalyticsService::logEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) {
    if (!available_ || !collection_) {
        ++dropped_;
        return;
    }
    nlohmann::json p = nlohmann::json::object();
    // Each value keeps its own JSON type, text or number; if a name is repeated, the last value
    // wins.
    for (const auto& param : params)
        std::visit([&](const auto& v) { p[param.name] = v; }, param.value);
    eventlog::append("analytics", name, p);
}

void AnalyticsService::resetAnalyticsData() {
    // Depends on the dependency check alone, not on the collection switch, and a refused reset
    // isn't counted as dropped.
    if (available_) eventlog::append("analytics", "reset_analytics_data", nlohmann::json::object());
}

void AnalyticsService::reset() {
    available_ = false;
    collection_ = true;
    dropped_ = 0;
    outcome_ = DependencyStatus::Available;
}

} // namespace engine::sdk
