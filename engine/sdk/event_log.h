// The local event journal the measurement stand-ins write to: one JSON object per line in
// <data dir>/events.jsonl, {"time", "service", "name", "params"}. When the journal would grow
// past its cap it is rotated to events.1.jsonl (the older rotation is dropped), so a long
// session never fills the disk.
#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace engine::sdk {

namespace eventlog {
void append(const std::string& service, const std::string& name, const nlohmann::json& params);
void setCapBytes(std::size_t cap);          // = 1 MiB; tests shrink it to see rotation
std::size_t capBytes();
std::string path();                         // the current journal file
std::string rotatedPath();                  // where the previous journal went
} // namespace eventlog

} // namespace engine::sdk
