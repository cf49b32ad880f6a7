/*
 * Formats durations and amounts for display and takes dotted versions apart. The two version
 * helpers work in sequence: SplitDots cuts without judging the pieces, and VersionPart rejects the
 * bad ones, including the empty pieces that the cut keeps.
 */
#include "Scripts/Utils/StringUtils.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace {
// At least two digits, a negative number with a leading "-" before them: 5 -> "05", -5 -> "-05".
std::string twoDigits(long long v) {
    // Negated as unsigned, because the smallest long long has no positive counterpart and -v would
    // overflow.
    unsigned long long magnitude = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02llu", v < 0 ? "-" : "", magnitude);
    return buf;
}
} // namespace

std::string StringUtils::FormatTimeLeft(long long second) {
    long long h = second / 3600;
    long long m = (second - h * 3600) / 60;
    long long s = second - h * 3600 - m * 60;
    // 3599 gives "59:59" and 3600 gives "01:00:00"; inside this range h is 0, so no hours are
    // lost.
    if (second >= -3599 && second <= 3599) return twoDigits(m) + ":" + twoDigits(s);
    return twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
}

std::string StringUtils::FormatMoney(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    double rounded = std::round(value);   // half away from zero, like the culture format
    // The largest double has 309 digits before the point, so the text fits.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
    std::string d = digits;
    std::string out;
    // Size of the short first group: "1234568" has 7 digits, so lead is 1 and dots go in before
    // indexes 1 and 4.
    int lead = int(d.size() % 3);
    for (size_t i = 0; i < d.size(); ++i) {
        if (i != 0 && (int(i) - lead) % 3 == 0) out.push_back('.');
        out.push_back(d[i]);
    }
    // Tests the rounded value, so -0.4 becomes "0" rather than "-0".
    if (rounded < 0) out.insert(out.begin(), '-');
    return out;
}

int StringUtils::VersionPart(const std::string& part, const std::string& whole) {
    static constexpr const char* kBlanks = " \t\n\v\f\r";
    const size_t b = part.find_first_not_of(kBlanks);
    std::string_view t = b == std::string::npos ? std::string_view{}
                                                : std::string_view(part).substr(b, part.find_last_not_of(kBlanks) - b + 1);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // Only one sign was removed above, so "+-3" fails here, as does a lone "-".
    if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos)
        throw std::invalid_argument("version part \"" + part + "\" of \"" + whole + "\" is not a whole number");
    long long v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (negative) v = -v;
    // from_chars leaves v at 0 when the digits overflow a long long, so the range test alone would
    // let them through.
    if (ec == std::errc::result_out_of_range || v < INT_MIN || v > INT_MAX)
        throw std::out_of_range("version part \"" + part + "\" of \"" + whole + "\" does not fit an int");
    (void)end;
    return static_cast<int>(v);
}

std::vector<std::string> StringUtils::SplitDots(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = s.find('.', start);
        parts.push_back(s.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        // The piece after the last dot is stored before returning, so "" gives one empty part and
        // "1." gives two parts.
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}
