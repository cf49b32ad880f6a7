#include "Scripts/Utils/StringUtils.h"

#include <cmath>
#include <cstdio>

namespace {
std::string twoDigits(long long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}
} // namespace

std::string StringUtils::FormatTimeLeft(long long second) {
    // A countdown that overshoots zero by a frame must not flash "00:-1".
    if (second < 0) return "00:00";
    long long h = second / 3600;
    long long m = (second - h * 3600) / 60;
    long long s = second - h * 3600 - m * 60;
    if (second <= 3599) return twoDigits(m) + ":" + twoDigits(s);
    return twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
}

std::string StringUtils::FormatMoney(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    double rounded = std::round(value);   // half away from zero, like the culture format
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
    std::string d = digits;
    std::string out;
    int lead = int(d.size() % 3);
    for (size_t i = 0; i < d.size(); ++i) {
        if (i != 0 && (int(i) - lead) % 3 == 0) out.push_back('.');
        out.push_back(d[i]);
    }
    if (rounded < 0) out.insert(out.begin(), '-');
    return out;
}

std::vector<std::string> StringUtils::SplitDots(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = s.find('.', start);
        parts.push_back(s.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}
