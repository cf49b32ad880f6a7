// Small text helpers: ASCII lower case, and the shortest text that reads back as the same
// number, with "." for decimals whatever the locale.
#pragma once
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace engine::text {

inline std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// 0.25 -> "0.25", 3 -> "3"; "0" should the number not fit (it always does).
inline std::string Number(double v) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

} // namespace engine::text
