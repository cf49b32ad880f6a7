// Text formats of the services: the level countdown and money amounts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct StringUtils {
    // "mm:ss" below an hour, "hh:mm:ss" from an hour on (hours not capped); negative -> "00:00".
    static std::string FormatTimeLeft(long long second);
    // No decimals, half away from zero, "." between groups of three: 1234567.5 -> "1.234.568".
    static std::string FormatMoney(double value);
    // "1.2.3" -> {"1", "2", "3"}; empty parts kept ("1..2" -> {"1", "", "2"}).
    static std::vector<std::string> SplitDots(const std::string& s);
};
