// Remote configuration service stand-in. A fetch reads <data dir>/remote-config.json (a JSON
// object of key -> bool, number or text); with no file the fetch succeeds with no keys, so the
// caller's built-in defaults stay. A file that is not a JSON object makes the fetch fail with
// a logged error. Fetched values become readable after activate(). Answers come back through
// the main-thread queue. Tests can force the next fetch to fault, cancel, throttle or pend.
#pragma once
#include "engine/sdk/task.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

// One configuration value. Typed reads answer nullopt when the value does not have that type,
// so the caller can keep its default and say which key was wrong.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(nlohmann::ordered_json v) : v_(std::move(v)), exists_(true) {}
    bool exists() const { return exists_; }
    std::optional<bool> booleanValue() const;    // true/false, 0/1, or "true"/"false"/"1"/"0"/...
    std::optional<int64_t> longValue() const;    // an integer that fits 64 bits (text allowed)
    std::optional<double> doubleValue() const;   // any number (text allowed)
    std::string stringValue() const;             // text as is; other values as JSON text
    const nlohmann::ordered_json& json() const { return v_; }
private:
    nlohmann::ordered_json v_;
    bool exists_ = false;
};

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    double throttledEndTime = 0.0;   // seconds of Time::realtimeSinceStartup()
    double fetchTime = 0.0;          // when the last successful fetch ended, same clock
};

enum class ForcedFetch { None, Fault, Cancel, Throttle, Pending };

class RemoteConfigService {
public:
    static RemoteConfigService& defaultInstance();

    // A fetch within cacheAgeSeconds of the last successful one reuses it; 0 always reads anew.
    void fetch(double cacheAgeSeconds, std::function<void(TaskStatus, const std::string& error)> done);
    bool activate();                                   // fetched values become active; true if any changed
    std::vector<std::string> keys() const;             // active keys, in file order
    ConfigValue getValue(const std::string& key) const;
    const ConfigInfo& info() const { return info_; }

    static std::string sourcePath();                   // <data dir>/remote-config.json

    // Test side.
    void forceNextFetch(ForcedFetch what, double throttleSeconds = 3600.0);
    int fetchCount() const { return fetches_; }
    void reset();

private:
    nlohmann::ordered_json fetched_ = nlohmann::ordered_json::object();
    nlohmann::ordered_json active_ = nlohmann::ordered_json::object();
    bool haveFetched_ = false;
    ConfigInfo info_;
    ForcedFetch forced_ = ForcedFetch::None;
    double throttleSeconds_ = 3600.0;
    int fetches_ = 0;
};

} // namespace engine::sdk
