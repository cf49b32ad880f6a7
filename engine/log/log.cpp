/*
 * Writes tagged messages to stderr, or hands them to a sink when one is set. LogCapture installs
 * itself as that sink for its lifetime and collects the lines for searching.
 */
#include "engine/log/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
LogSink g_sink;
bool g_quiet = false;
} // namespace

namespace log {
const char* tag(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warn";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void write(LogLevel level, std::string_view msg) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_sink) {
        // Runs with the mutex held, so a sink must not log or call setSink itself. It also gets
        // Info messages in quiet mode.
        g_sink(level, msg);
        return;
    }
    if (g_quiet && level == LogLevel::Info) return;
    // The explicit length is needed because a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", tag(level), static_cast<int>(msg.size()), msg.data());
}
void info(std::string_view msg) { write(LogLevel::Info, msg); }
void warning(std::string_view msg) { write(LogLevel::Warning, msg); }
void error(std::string_view msg) { write(LogLevel::Error, msg); }
void setSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_sink = std::move(sink);
}
void setQuiet(bool quiet) { g_quiet = quiet; }
} // namespace log

LogCapture::LogCapture() {
    // The sink holds this, so the destructor must clear it before lines_ goes away.
    log::setSink([this](LogLevel l, std::string_view m) { lines_.push_back({l, std::string(m)}); });
}
LogCapture::~LogCapture() { log::setSink({}); }
bool LogCapture::contains(std::string_view f) const { return count(f) > 0; }
int LogCapture::count(std::string_view f) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(f) != std::string::npos) ++n;
    return n;
}
std::string LogCapture::all() const {
    std::string s;
    for (auto& l : lines_) { s += l.text; s += '\n'; }
    return s;
}

} // namespace engine
