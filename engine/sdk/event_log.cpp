#include "engine/sdk/event_log.h"

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

namespace fs = std::filesystem;

namespace engine::sdk::eventlog {
namespace {
std::mutex g_mutex;
std::size_t g_cap = 1u << 20;
} // namespace

void setCapBytes(std::size_t cap) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_cap = cap;
}

std::size_t capBytes() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_cap;
}

std::string path() { return data::path("events.jsonl"); }
std::string rotatedPath() { return data::path("events.1.jsonl"); }

void append(const std::string& service, const std::string& name, const nlohmann::json& params) {
    nlohmann::json line = {
        {"time", Time::realtimeSinceStartup()},
        {"service", service},
        {"name", name},
        {"params", params.is_null() ? nlohmann::json::object() : params},
    };
    // Replace invalid UTF-8 rather than throw: a bad byte in a parameter must not cost the event.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::lock_guard<std::mutex> lock(g_mutex);
    const std::string file = path();
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (!ec && size > 0 && size + text.size() > g_cap) {
        fs::rename(file, rotatedPath(), ec);
        if (ec) log::warning("EVENTS: can't rotate the event journal: " + ec.message());
    }
    std::FILE* f = std::fopen(file.c_str(), "ab");
    if (!f) {
        log::warning("EVENTS: can't open the event journal " + file);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

} // namespace engine::sdk::eventlog
