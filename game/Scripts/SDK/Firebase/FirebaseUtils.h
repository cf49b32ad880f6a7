// The analytics sink of the game: checks once per launch that the analytics service can run,
// switches collection on, tells remote configuration the outcome (onInitialized), and logs
// events by name with optional text parameters. Events logged before the check passed are
// dropped; there is no queue.
#pragma once
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/SDK/Firebase/EventParams.h"
#include "engine/sdk/analytics.h"
#include "engine/signal/signal.h"

#include <exception>
#include <optional>
#include <string>

class FirebaseUtils : public MonoSingleton<FirebaseUtils> {
public:
    engine::Signal<bool> onInitialized;   // raised once with the outcome of the check

    static void LogEventsAPI(const std::string& eventId);                      // no parameters
    static void LogEventsAPI(const std::string& eventId, const EventParams& parameters);
    static void LogError(const std::string&) {}
    static void LogException(const std::exception&) {}

    bool IsInitialized() const { return _initialize; }
    // The outcome once the check has answered; lets a late subscriber catch up.
    std::optional<bool> CheckOutcome() const { return _outcome; }

protected:
    void SingletonAwakened() override;

private:
    void OnDependencyStatus(engine::sdk::DependencyStatus status);
    void LogEvent(const std::string& eventId, const EventParams* parameters);
    void Raise(bool ready);

    bool _initialize = false;
    std::optional<bool> _outcome;
};
