// Event parameters as the game hands them over: ordered name/value pairs whose values may be
// text, numbers, booleans or null. Values are sent as text; a null value is left out.
#pragma once
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class ParamValue {
public:
    ParamValue(std::nullptr_t) {}
    ParamValue(const char* s) { if (s) text_ = s; }
    ParamValue(std::string s) : text_(std::move(s)) {}
    ParamValue(bool b) : text_(b ? "true" : "false") {}
    template <class N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>, int> = 0>
    ParamValue(N n) {
        char buf[64];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, n);
        text_ = ec == std::errc() ? std::string(buf, p) : std::string();
    }
    bool isNull() const { return !text_.has_value(); }
    const std::string& text() const { static const std::string empty; return text_ ? *text_ : empty; }
private:
    std::optional<std::string> text_;
};

using EventParams = std::vector<std::pair<std::string, ParamValue>>;
