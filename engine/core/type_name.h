// The unqualified type name of T ("AdsManager", not "game::AdsManager"), from the compiler.
#pragma once
#include <string>
#include <string_view>

namespace engine {
template <class T>
std::string TypeNameOf() {
    std::string_view f = __PRETTY_FUNCTION__;   // "... [with T = ns::Name; ...]"
    auto b = f.find("T = ");
    if (b == std::string_view::npos) return "?";
    b += 4;
    auto e = f.find_first_of(";]", b);
    std::string_view n = f.substr(b, e - b);
    // Drop template arguments' namespaces only from the outer name.
    auto lt = n.find('<');
    std::string_view head = n.substr(0, lt);
    auto colon = head.rfind("::");
    if (colon != std::string_view::npos) n.remove_prefix(colon + 2);
    return std::string(n);
}
} // namespace engine
