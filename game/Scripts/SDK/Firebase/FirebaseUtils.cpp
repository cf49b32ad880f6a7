/*
 * Turns the answer of the dependency check into two states: _initialize, which lets events
 * through, and _outcome, which records what listeners were told.
 */
#include "Scripts/SDK/Firebase/FirebaseUtils.h"

#include "Scripts/Utils/RvUtils.h"

using engine::sdk::AnalyticsParameter;
using engine::sdk::AnalyticsService;
using engine::sdk::DependencyStatus;

void FirebaseUtils::SingletonAwakened() {
    if (RvUtils::IsEditor()) {
        LogInfo("analytics initialization skipped in the editor");
        // Listeners hear success so that whatever waits for the check can go on, but _initialize
        // stays false and LogEvent drops events in the editor.
        Raise(true);
        return;
    }
    engine::Weak<FirebaseUtils> self(this);
    AnalyticsService::instance().checkAndFixDependencies([self](DependencyStatus status) {
        if (FirebaseUtils* me = self.get()) me->OnDependencyStatus(status);
    });
}

void FirebaseUtils::OnDependencyStatus(DependencyStatus status) {
    LogInfo("checking analytics dependencies");
    if (status == DependencyStatus::Available) {
        LogInfo("analytics dependencies are available");
        // Set before Raise, so a listener that logs an event straight away isn't dropped.
        _initialize = true;
        AnalyticsService::instance().setCollectionEnabled(true);
        Raise(true);
    } else {
        // The static LogError of this class is the no-op reporting hook; this is the tagged log.
        MonoSingleton<FirebaseUtils>::LogError(std::string("Could not resolve all analytics dependencies: ") + engine::sdk::toString(status));
        Raise(false);
    }
}

void FirebaseUtils::Raise(bool ready) {
    // Only the first outcome counts. It is stored before the dispatch, so a listener that reads
    // CheckOutcome already sees it.
    if (_outcome) return;
    _outcome = ready;
    onInitialized.Dispatch(ready);
}

void FirebaseUtils::LogEventsAPI(const std::string& eventId) {
    if (FirebaseUtils* me = Ins()) me->LogEvent(eventId, nullptr);
}

void FirebaseUtils::LogEventsAPI(const std::string& eventId, const EventParams& parameters) {
    if (FirebaseUtils* me = Ins()) me->LogEvent(eventId, &parameters);
}

void FirebaseUtils::LogEvent(const std::string& eventId, const EventParams* parameters) {
    if (!_initialize) return;
    // Null means the overload without parameters was called; an empty list still takes the path
    // below.
    if (!parameters) {
        AnalyticsService::instance().logEvent(eventId);
        return;
    }
    std::vector<AnalyticsParameter> list;
    for (const auto& [name, value] : *parameters)
        if (!value.isNull()) list.push_back({name, value.text()});
    AnalyticsService::instance().logEvent(eventId, list);
}
