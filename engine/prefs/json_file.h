// Reading JSON that comes from a file or a stored value: anything a person, an old build or a
// broken disk may have put there.
//
// parseJson bounds the nesting while the text is parsed, before a value is built: copying,
// comparing, writing and walking a value all recurse once per level, so a file nested tens of
// thousands of arrays deep would otherwise overflow the stack long after it was "read". Such a
// text is refused exactly like one that is not JSON, so each reader handles it as it handles
// any other broken file.
//
// toInt and toFloat read a stored number as a sound value: never an undefined conversion.
#pragma once
#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

namespace engine::data {

// Arrays and objects inside each other; no file of ours comes near it.
inline constexpr int kMaxJsonDepth = 64;

// The value of text, or a discarded value (is_discarded()) when text is not JSON or nests
// arrays and objects more than maxDepth deep. Never throws.
template <class Json = nlohmann::json>
Json parseJson(const std::string& text, int maxDepth = kMaxJsonDepth) {
    bool tooDeep = false;
    // depth is the number of containers already open around the one that starts.
    auto bound = [&tooDeep, maxDepth](int depth, typename Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= maxDepth)
            tooDeep = true;
        return !tooDeep;   // nothing more is built once the bound is passed
    };
    Json j = Json::parse(text, bound, /*allow_exceptions=*/false);
    if (tooDeep) return Json(Json::value_t::discarded);
    return j;
}

// A JSON number as an int: fractions cut toward zero, values beyond the int range saturate at
// its ends; def for anything that is not a number.
template <class Json>
int toInt(const Json& v, int def) {
    if (v.is_number_unsigned()) {
        auto u = v.template get<unsigned long long>();
        return u > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(u);
    }
    if (v.is_number_integer()) {
        auto n = v.template get<long long>();
        return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : static_cast<int>(n);
    }
    if (v.is_number_float()) {
        double d = v.template get<double>();
        if (std::isnan(d)) return def;
        if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
        if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
        return static_cast<int>(std::trunc(d));
    }
    return def;
}

// A JSON number as a float, saturating at the largest finite floats; def for anything else.
template <class Json>
float toFloat(const Json& v, float def) {
    if (!v.is_number()) return def;
    double d = v.template get<double>();
    if (std::isnan(d)) return def;
    if (d > static_cast<double>(FLT_MAX)) return FLT_MAX;
    if (d < -static_cast<double>(FLT_MAX)) return -FLT_MAX;
    return static_cast<float>(d);
}

} // namespace engine::data
