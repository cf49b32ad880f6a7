// Logging: info, warning and error lines to standard error with a level tag.
// Tests install a capture sink to read what was written.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace log {
void info(std::string_view msg);                  // "[info] msg" unless a sink is set
void warning(std::string_view msg);               // "[warn] msg"
void error(std::string_view msg);                 // "[error] msg"
void write(LogLevel level, std::string_view msg);
void setSink(LogSink sink);                       // replaces stderr output; empty restores it
void setQuiet(bool quiet);                        // drop info lines on stderr (sinks still get them)
const char* tag(LogLevel level);                  // "info", "warn", "error"
} // namespace log

// Captures every line for the life of the object (tests).
class LogCapture {
public:
    struct Line { LogLevel level; std::string text; };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;   // any line containing fragment
    int count(std::string_view fragment) const;
    std::string all() const;                           // every line joined by '\n'
    void clear() { lines_.clear(); }
private:
    std::vector<Line> lines_;
};

} // namespace engine
