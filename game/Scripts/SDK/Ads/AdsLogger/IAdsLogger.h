// Where the ad networks report their events (loaded, shown, clicked, failed, rewarded):
// nowhere, the debug log, analytics, or all of them, chosen by the facade's LoggerType.
#pragma once
#include "Scripts/SDK/Firebase/EventParams.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

enum class LoggerType { NoLog = 0, Debug = 1, Firebase = 2, All = 3 };

class IAdsLogger {
public:
    virtual ~IAdsLogger() = default;
    // message is the event name; parameters may be absent.
    virtual void Log(const std::string& message, const std::optional<EventParams>& parameters) = 0;
};

class NoLogger : public IAdsLogger {
public:
    void Log(const std::string&, const std::optional<EventParams>&) override {}
    void Log(const std::string&) {}
};

class DebugLogger : public IAdsLogger {
public:
    void Log(const std::string& message, const std::optional<EventParams>& parameters) override;  // message only
    void Log(const std::string& message);
};

class FirebaseLogger : public IAdsLogger {
public:
    void Log(const std::string& message, const std::optional<EventParams>& parameters) override;
};

class AllLogger : public IAdsLogger {
public:
    AllLogger();   // one of each other type, in ascending order
    void Log(const std::string& message, const std::optional<EventParams>& parameters) override;
    const std::vector<std::shared_ptr<IAdsLogger>>& Others() const { return _others; }
private:
    std::vector<std::shared_ptr<IAdsLogger>> _others;
};

// A value outside an enumeration: names the parameter and carries the value.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, int actualValue)
        : std::out_of_range("Specified argument was out of the range of valid values. (Parameter '" + paramName +
                            "') Actual value was " + std::to_string(actualValue) + "."),
          ParamName(std::move(paramName)), ActualValue(actualValue) {}
    std::string ParamName;
    int ActualValue;
};

struct LoggerFactory {
    // NoLog -> NoLogger, Debug -> DebugLogger, Firebase -> FirebaseLogger, All -> AllLogger;
    // anything else throws ArgumentOutOfRangeError naming "type".
    static std::shared_ptr<IAdsLogger> CreateLogger(LoggerType type);
};
