/*
 * Parses the command line from a table that also produces the help text, so the two can't drift
 * apart. ParseOptions splits each argument into a name and a value, finds the table row and lets
 * its apply function check and store the value. Errors travel as strings, with the empty string
 * for success, and the option's name is put in front on the way out. Checks here cover the form of
 * a value; whether a level exists, for one, is left to the caller.
 */
#include "options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {
// Whole numbers only, the full text, in range.
std::string parseInt(const std::string& v, long long lo, long long hi, long long& out) {
    if (v.empty()) return "needs a number";
    // strtoll sets errno on overflow but never clears it, so a leftover ERANGE would make a good
    // number look out of range.
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(v.c_str(), &end, 10);
    if (*end != '\0' || end == v.c_str()) return "'" + v + "' is not a whole number";
    if (errno == ERANGE || n < lo || n > hi)
        return "'" + v + "' is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")";
    out = n;
    return "";
}
// Separate from parseInt because the upper half of the 64-bit unsigned range doesn't fit a long
// long. A leading sign is refused up front: strtoull accepts "-1" and wraps it to
// 18446744073709551615.
std::string parseU64(const std::string& v, uint64_t& out) {
    if (v.empty() || v[0] == '-' || v[0] == '+') return "'" + v + "' is not a whole number";
    errno = 0;
    char* end = nullptr;
    unsigned long long n = std::strtoull(v.c_str(), &end, 10);
    if (*end != '\0' || end == v.c_str()) return "'" + v + "' is not a whole number";
    if (errno == ERANGE) return "'" + v + "' is too large";
    out = n;
    return "";
}
std::string nonEmpty(const std::string& v, std::string& field) {
    if (v.empty()) return "needs a file name";
    field = v;
    return "";
}
} // namespace

// Built on the first call and kept for the whole run, so pointers to its rows stay valid. The
// lambdas capture nothing, which lets them convert to the plain function pointer in OptionSpec.
const std::vector<OptionSpec>& OptionTable() {
    static const std::vector<OptionSpec> table = {
        {"--headless", nullptr, "run without a window or sound, fixed 1/60 s frames, as fast as possible",
         [](Options& o, const std::string&) { o.headless = true; return std::string(); }},
        {"--frames", "N", "stop after N frames",
         [](Options& o, const std::string& v) {
             long long n = 0;
             // Starts at 1 because 0 frames means no limit. INT_MAX as the top makes the cast to
             // int below lossless.
             std::string e = parseInt(v, 1, INT_MAX, n);
             o.frames = static_cast<int>(n);
             return e;
         }},
        {"--screenshot", "FILE", "write the last frame to FILE as PNG",
         [](Options& o, const std::string& v) { return nonEmpty(v, o.screenshot); }},
        {"--data-dir", "DIR", "keep saved data in DIR",
         [](Options& o, const std::string& v) { return v.empty() ? std::string("needs a folder") : (o.dataDir = v, std::string()); }},
        {"--seed", "N", "seed the random source with N (replays a run)",
         [](Options& o, const std::string& v) {
             // A flag of its own, since a given seed of 1 couldn't be told from the default.
             o.hasSeed = true;
             return parseU64(v, o.seed);
         }},
        {"--fullscreen", nullptr, "start in full screen",
         [](Options& o, const std::string&) { o.fullscreen = true; return std::string(); }},
        {"--input", "FILE", "play scripted pointer input from FILE",
         [](Options& o, const std::string& v) { return nonEmpty(v, o.inputFile); }},
        {"--dump-scene", "FILE", "write the scene tree to FILE as JSON when the program ends",
         [](Options& o, const std::string& v) { return nonEmpty(v, o.dumpScene); }},
        {"--level", "N", "start level N (from 0) as soon as the game has loaded",
         [](Options& o, const std::string& v) { return v.empty() ? std::string("needs a level number") : (o.level = v, std::string()); }},
        {"--deep-link", "URL", "open the game with this link, as a tapped link would",
         [](Options& o, const std::string& v) { return v.empty() ? std::string("needs a link") : (o.deepLink = v, std::string()); }},
        {"--help", nullptr, "show this help",
         [](Options& o, const std::string&) { o.help = true; return std::string(); }},
    };
    return table;
}

std::string ParseOptions(int argc, const char* const* argv, Options& out) {
    // Options collect in a local copy, so an error halfway through leaves out as it was. When an
    // option is repeated, the last value wins: "--frames 5 --frames 9" stops after 9.
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0) return "unexpected argument '" + arg + "' (options start with --; see --help)";
        std::string name = arg, value;
        bool inlineValue = false;
        // Splits at the first '=' only, so a value may hold more of them: "--data-dir=a=b" gives
        // the folder "a=b".
        if (auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        const OptionSpec* spec = nullptr;
        for (auto& s : OptionTable())
            if (name == s.name) spec = &s;
        if (!spec) return "unknown option '" + name + "' (see --help)";
        if (!spec->value) {
            // Tests for the '=' and not for the text after it, so "--headless=" is refused too.
            if (inlineValue) return std::string(spec->name) + " takes no value";
        } else if (!inlineValue) {
            if (i + 1 >= argc) return std::string(spec->name) + " needs a value " + spec->value;
            // The next argument is taken as the value whatever it looks like, even with leading
            // dashes. Advancing i keeps the loop from reading it again as an option.
            value = argv[++i];
        }
        std::string err = spec->apply(o, value);
        if (!err.empty()) return std::string(spec->name) + ": " + err;
    }
    out = o;
    return "";
}

std::string Usage(const std::string& program) {
    std::string u = "Usage: " + program + " [options]\n\nOptions:\n";
    for (auto& s : OptionTable()) {
        std::string left = std::string("  ") + s.name + (s.value ? std::string(" ") + s.value : "");
        // Lines the help texts up at column 22: "  --frames N" has 12 characters and gets 10
        // spaces. A longer left side isn't cut; it gets two spaces and its help starts further
        // right.
        if (left.size() < 22) left.resize(22, ' ');
        else left += "  ";
        u += left + s.help + "\n";
    }
    return u;
}
