// Analytics service stand-in. Events go to the local event journal (event_log.h) with
// service "analytics". Nothing is sent until a dependency check has reported Available, and
// nothing while collection is switched off; such events are dropped, not queued.
#pragma once
#include "engine/sdk/task.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine::sdk {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* toString(DependencyStatus s);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

class AnalyticsService {
public:
    static AnalyticsService& instance();

    // Answers through the main-thread queue with the outcome (tests choose it below).
    void checkAndFixDependencies(std::function<void(DependencyStatus)> done);
    bool available() const { return available_; }       // a check has reported Available

    void setCollectionEnabled(bool on) { collection_ = on; } // = true
    bool collectionEnabled() const { return collection_; }

    void logEvent(const std::string& name);
    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& params);
    void resetAnalyticsData();                           // forgets the app instance data
    int droppedEvents() const { return dropped_; }       // events refused since the last reset

    // Test side.
    void setDependencyOutcome(DependencyStatus s) { outcome_ = s; } // = Available
    void reset();                                        // back to a fresh launch

private:
    bool available_ = false;
    bool collection_ = true;
    int dropped_ = 0;
    DependencyStatus outcome_ = DependencyStatus::Available;
};

} // namespace engine::sdk
