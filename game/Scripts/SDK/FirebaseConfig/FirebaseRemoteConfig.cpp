/*
 * Brings the remotely tunable fields up to date and signals when the attempt is over.
 * SingletonAwakened either gives up at once, goes straight on with an answer already given, or
 * waits for onInitialized. From there control runs through LoadRemoteConfig, the asynchronous
 * fetch and FetchComplete, which calls ApplyKeys only after a successful fetch. Every way out ends
 * in EndLoad, whose _loaded flag keeps OnLoaded to a single dispatch, so whoever waits for it is
 * released on failure too.
 */
#include "Scripts/SDK/FirebaseConfig/FirebaseRemoteConfig.h"

#include "Scripts/SDK/Firebase/FirebaseUtils.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>

using engine::sdk::ConfigValue;
using engine::sdk::FetchFailureReason;
using engine::sdk::LastFetchStatus;
using engine::sdk::RemoteConfigService;
using engine::sdk::TaskStatus;

// The lookup table of ApplyKeys: a field left out here is never overwritten by a remote value.
// Each name must equal the remote key exactly, including case.
const std::vector<FirebaseRemoteConfig::FieldInfo>& FirebaseRemoteConfig::GetAllFields() {
    using C = FirebaseRemoteConfig;
    // Member pointers name a field without an instance, so one table, built on the first call,
    // serves through this->*member.
    static const std::vector<FieldInfo> fields = {
        {"enableRemoteSync", &C::enableRemoteSync},
        {"enable_rate_app", &C::enable_rate_app},
        {"enable_app_open_ad", &C::enable_app_open_ad},
        {"inter_capping_time", &C::inter_capping_time},
        {"inter_start_level", &C::inter_start_level},
        {"level_start_show_rate_app", &C::level_start_show_rate_app},
        {"wave_start_show_ad", &C::wave_start_show_ad},
        {"enable_continue_ad_break_button", &C::enable_continue_ad_break_button},
        {"no_internet_popup_enable", &C::no_internet_popup_enable},
        {"enable_work_around_stuck_loading", &C::enable_work_around_stuck_loading},
    };
    return fields;
}

void FirebaseRemoteConfig::SingletonAwakened() {
    // Must come before any EndLoad below, which returns without dispatching while the flag is set.
    _loaded = false;
    // The remote value of this switch arrives through the very fetch it gates, so what counts here
    // is the value the field already holds.
    if (!enableRemoteSync) {
        EndLoad(false);
        LogWarning("RemoteConfig sync is disabled!");
        return;
    }
    FirebaseUtils* analytics = FirebaseUtils::Ins();
    if (!analytics) {
        EndLoad(false);
        return;
    }
    // The check may already have answered (its object woke first): catch up instead of
    // waiting for a signal that will not come again.
    if (auto outcome = analytics->CheckOutcome()) {
        // The condition above tests whether there is an answer, not whether it is a good one: a
        // false outcome also goes in and ends the load there.
        LoadRemoteConfig(*outcome);
        return;
    }
    analytics->onInitialized.AddListener(this, &FirebaseRemoteConfig::LoadRemoteConfig);
}

void FirebaseRemoteConfig::EndLoad(bool) {
    if (_loaded) return;
    // Set before the dispatch, so a listener sees IsLoaded() as true and a nested EndLoad returns
    // at once.
    _loaded = true;
    OnLoaded.Dispatch();
}

void FirebaseRemoteConfig::LoadRemoteConfig(bool ready) {
    // Unregistering first keeps a repeated signal from starting a second fetch.
    if (FirebaseUtils* analytics = FirebaseUtils::Ins())
        analytics->onInitialized.RemoveListener(this, &FirebaseRemoteConfig::LoadRemoteConfig);
    if (!ready) {
        EndLoad(false);
        return;
    }
    // Borrowed from the service, not owned. It has to be set before the fetch, because
    // FetchComplete and ApplyKeys read through it.
    _firebaseConfig = &RemoteConfigService::defaultInstance();
    // The answer may come after this object is gone; the weak handle then yields null and the
    // answer is dropped.
    engine::Weak<FirebaseRemoteConfig> self(this);
    _firebaseConfig->fetch(0.0, [self](TaskStatus status, const std::string&) {
        if (FirebaseRemoteConfig* me = self.get()) me->FetchComplete(status);
    });
}

// The task status only chooses the first log line. Whether values are applied depends on
// lastFetchStatus below.
void FirebaseRemoteConfig::FetchComplete(TaskStatus status) {
    if (status == TaskStatus::Cancelled) LogInfo("Fetch canceled.");
    else if (status == TaskStatus::Faulted) LogInfo("Fetch encountered an error.");
    else LogInfo("Fetch completed successfully!");

    const auto& info = _firebaseConfig->info();
    bool applied = false;
    switch (info.lastFetchStatus) {
    case LastFetchStatus::Pending:
        LogInfo("Latest Fetch call still pending.");
        break;
    case LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.1f", info.throttledEndTime);
            LogInfo(std::string("Fetch throttled until ") + buf);
        } else {
            LogInfo("Fetch failed for unknown reason");
        }
        break;
    case LastFetchStatus::Success: {
        // Activate before reading, so the values applied are the ones just fetched.
        _firebaseConfig->activate();
        ApplyKeys();
        applied = true;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.1f", info.fetchTime);
        LogInfo(std::string("Remote data loaded and ready (last fetch time ") + buf + ").");
        break;
    }
    }
    EndLoad(applied);
}

void FirebaseRemoteConfig::ApplyKeys() {
    const auto& fields = GetAllFields();
    for (const std::string& key : _firebaseConfig->keys()) {
        auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == key; });
        // Remote keys without a field of that name are skipped silently.
        if (it == fields.end()) continue;
        ConfigValue value = _firebaseConfig->getValue(key);
        std::string problem;
        // The lambda is compiled once per field type in the variant, and if constexpr keeps only
        // the branch whose assignment fits that type.
        std::visit(
            [&](auto member) {
                using M = std::remove_reference_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<M, bool>) {
                    if (auto v = value.booleanValue()) this->*member = *v;
                    else problem = "is not a boolean";
                } else if constexpr (std::is_same_v<M, int>) {
                    // Read wide and checked before narrowing: 2147483648, one above INT_MAX, is
                    // refused instead of wrapping to a negative number.
                    auto v = value.longValue();
                    if (!v) problem = "is not a whole number";
                    else if (*v < INT_MIN || *v > INT_MAX) problem = "does not fit a 32-bit integer";
                    else this->*member = int(*v);
                } else if constexpr (std::is_same_v<M, float>) {
                    auto v = value.doubleValue();
                    // The empty check comes first because the later tests dereference v. A double
                    // such as 1e39 is finite but beyond FLT_MAX, so it is refused too.
                    if (!v || !std::isfinite(*v) || std::fabs(*v) > FLT_MAX) problem = "is not a number";
                    else this->*member = float(*v);
                } else {
                    this->*member = value.stringValue();
                }
            },
            it->member);
        // A bad value costs only its own key; the loop goes on with the rest.
        if (!problem.empty()) LogError("remote value of \"" + key + "\" " + problem + "; keeping " + key + "'s current value");
    }
}
