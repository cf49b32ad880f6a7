/*
 * Carries ad events to the debug log or to analytics, and builds the logger for a given type.
 * AllLogger fills itself through the factory while the factory builds AllLogger, so the two call
 * each other.
 */
#include "Scripts/SDK/Ads/AdsLogger/IAdsLogger.h"

#include "Scripts/SDK/Firebase/FirebaseUtils.h"
#include "engine/log/log.h"

void DebugLogger::Log(const std::string& message, const std::optional<EventParams>&) { engine::log::info(message); }
void DebugLogger::Log(const std::string& message) { engine::log::info(message); }

void FirebaseLogger::Log(const std::string& message, const std::optional<EventParams>& parameters) {
    if (parameters) FirebaseUtils::LogEventsAPI(message, *parameters);
    else FirebaseUtils::LogEventsAPI(message);
}

AllLogger::AllLogger() {
    // All is skipped because creating it here would construct another AllLogger, and so on without
    // end.
    for (int t = int(LoggerType::NoLog); t <= int(LoggerType::All); ++t)
        if (LoggerType(t) != LoggerType::All) _others.push_back(LoggerFactory::CreateLogger(LoggerType(t)));
}

void AllLogger::Log(const std::string& message, const std::optional<EventParams>& parameters) {
    for (auto& logger : _others) logger->Log(message, parameters);
}

std::shared_ptr<IAdsLogger> LoggerFactory::CreateLogger(LoggerType type) {
    switch (type) {
    case LoggerType::NoLog: return std::make_shared<NoLogger>();
    case LoggerType::Debug: return std::make_shared<DebugLogger>();
    case LoggerType::Firebase: return std::make_shared<FirebaseLogger>();
    case LoggerType::All: return std::make_shared<AllLogger>();
    }
    // Reached when the enum holds a number without a case, such as 7.
    throw ArgumentOutOfRangeError("type", int(type));
}
