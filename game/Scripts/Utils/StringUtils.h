// Text formats of the services: the level countdown and money amounts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct StringUtils {
    // "mm:ss" from -59:59 to 59:59, else "hh:mm:ss" (hours not capped). Hours, minutes and
    // seconds are cut toward zero and each written with at least two digits, a negative one
    // with a leading "-": -1 -> "00:-01", -3600 -> "-01:00:00". A countdown that must never show
    // a negative time clamps before it formats.
    static std::string FormatTimeLeft(long long second);
    // No decimals, half away from zero, "." between groups of three: 1234567.5 -> "1.234.568".
    static std::string FormatMoney(double value);
    // "1.2.3" -> {"1", "2", "3"}; empty parts kept ("1..2" -> {"1", "", "2"}).
    static std::vector<std::string> SplitDots(const std::string& s);
    // One part of a version (a piece SplitDots made) as an int: blanks around it and one sign
    // allowed, then decimal digits only. Throws std::invalid_argument when it is not a whole
    // number, std::out_of_range when it does not fit an int; the messages name `whole`. Every
    // version comparison of the game reads its parts with this.
    static int VersionPart(const std::string& part, const std::string& whole);
};
