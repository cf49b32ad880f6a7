#include "engine/sdk/remote_config.h"

#include "engine/core/text.h"
#include "engine/log/log.h"
#include "engine/core/world.h"
#include "engine/prefs/json_file.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <utility>

namespace engine::sdk {

std::optional<bool> ConfigValue::booleanValue() const {
    if (v_.is_boolean()) return v_.get<bool>();
    if (v_.is_number_integer()) {
        auto n = v_.get<int64_t>();
        if (n == 0 || n == 1) return n == 1;
        return std::nullopt;
    }
    if (v_.is_string()) {
        std::string s = text::Lower(v_.get<std::string>());
        if (s == "true" || s == "1" || s == "yes" || s == "on" || s == "t" || s == "y") return true;
        if (s == "false" || s == "0" || s == "no" || s == "off" || s == "f" || s == "n") return false;
    }
    return std::nullopt;
}

std::optional<int64_t> ConfigValue::longValue() const {
    if (v_.is_number_unsigned()) {
        auto u = v_.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (v_.is_number_integer()) return v_.get<int64_t>();
    if (v_.is_number_float()) {
        double d = v_.get<double>();
        // Only whole numbers that surely fit; 2^63 itself does not.
        if (std::isfinite(d) && d == std::trunc(d) && d >= -9.2233720368547758e18 && d < 9.2233720368547758e18)
            return static_cast<int64_t>(d);
        return std::nullopt;
    }
    if (v_.is_string()) {
        const std::string& s = v_.get_ref<const std::string&>();
        int64_t n = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (ec == std::errc() && p == s.data() + s.size() && !s.empty()) return n;
    }
    return std::nullopt;
}

std::optional<double> ConfigValue::doubleValue() const {
    if (v_.is_number()) return v_.get<double>();
    if (v_.is_string()) {
        const std::string& s = v_.get_ref<const std::string&>();
        double d = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
        if (ec == std::errc() && p == s.data() + s.size() && !s.empty()) return d;
    }
    return std::nullopt;
}

std::string ConfigValue::stringValue() const {
    if (v_.is_string()) return v_.get<std::string>();
    if (v_.is_null()) return "";
    return v_.dump();
}

// Kept by the world: a reset world is a fresh launch for the service as well.
RemoteConfigService& RemoteConfigService::defaultInstance() { return World::get().Local<RemoteConfigService>(); }

std::string RemoteConfigService::sourcePath() { return data::path("remote-config.json"); }

void RemoteConfigService::forceNextFetch(ForcedFetch what, double throttleSeconds) {
    forced_ = what;
    throttleSeconds_ = throttleSeconds;
}

void RemoteConfigService::fetch(double cacheAgeSeconds,
                                std::function<void(TaskStatus, const std::string&)> done) {
    ++fetches_;
    const double now = Time::realtimeSinceStartup();
    TaskStatus status = TaskStatus::Completed;
    std::string error;
    ForcedFetch forced = std::exchange(forced_, ForcedFetch::None);

    if (forced == ForcedFetch::Cancel) {
        status = TaskStatus::Cancelled;
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
    } else if (forced == ForcedFetch::Fault) {
        status = TaskStatus::Faulted;
        error = "the configuration service could not be reached";
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
    } else if (forced == ForcedFetch::Throttle) {
        status = TaskStatus::Faulted;
        error = "fetch throttled";
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        info_.throttledEndTime = now + throttleSeconds_;
    } else if (forced == ForcedFetch::Pending) {
        info_.lastFetchStatus = LastFetchStatus::Pending;
    } else if (haveFetched_ && cacheAgeSeconds > 0 && now - info_.fetchTime <= cacheAgeSeconds) {
        info_.lastFetchStatus = LastFetchStatus::Success;
    } else {
        std::string text;
        const std::string file = sourcePath();
        nlohmann::ordered_json parsed = nlohmann::ordered_json::object();
        bool ok = true;
        if (std::filesystem::exists(file)) {
            if (!data::readFile(file, text)) {
                ok = false;
                error = "can't read remote-config.json";
            } else {
                parsed = data::parseJson<nlohmann::ordered_json>(text);
                if (parsed.is_discarded() || !parsed.is_object()) {
                    ok = false;
                    error = "remote-config.json is not a JSON object (or nests too deep)";
                }
            }
        }
        if (ok) {
            fetched_ = std::move(parsed);
            haveFetched_ = true;
            info_.lastFetchStatus = LastFetchStatus::Success;
            info_.fetchTime = now;
        } else {
            log::error("REMOTE: " + error + "; the built-in values stay");
            status = TaskStatus::Faulted;
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Error;
        }
    }
    MainThreadQueue::instance().enqueue([status, error, done = std::move(done)] {
        if (done) done(status, error);
    });
}

bool RemoteConfigService::activate() {
    if (!haveFetched_ || fetched_ == active_) return false;
    active_ = fetched_;
    return true;
}

std::vector<std::string> RemoteConfigService::keys() const {
    std::vector<std::string> out;
    for (auto it = active_.begin(); it != active_.end(); ++it) out.push_back(it.key());
    return out;
}

ConfigValue RemoteConfigService::getValue(const std::string& key) const {
    auto it = active_.find(key);
    if (it == active_.end()) return {};
    return ConfigValue(*it);
}

void RemoteConfigService::reset() {
    fetched_ = nlohmann::ordered_json::object();
    active_ = nlohmann::ordered_json::object();
    haveFetched_ = false;
    info_ = {};
    forced_ = ForcedFetch::None;
    throttleSeconds_ = 3600.0;
    fetches_ = 0;
}

} // namespace engine::sdk
