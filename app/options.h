// The command line. Every option is one line of the table in options.cpp plus its field here:
// adding an option is a two-line change.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Options {
    bool headless = false;          // no window, no sound, fixed 1/60 s frames on the virtual clock
    int frames = 0;                 // stop after this many frames; 0 = until closed
    std::string screenshot;         // PNG of the last frame
    std::string dataDir;            // where saves go; empty = the default folder
    bool hasSeed = false;
    uint64_t seed = 1;
    bool fullscreen = false;
    std::string inputFile;          // scripted pointer input
    std::string dumpScene;          // JSON of the scene tree at exit
    std::string level;              // a level number to start once loaded; checked against the catalogue
    std::string deepLink;           // a link the game was opened with
    bool help = false;
};

struct OptionSpec {
    const char* name;               // "--frames"
    const char* value;              // "N", or nullptr for a flag
    const char* help;
    // Stores the value; returns an error ("" when fine). Flags get an empty value.
    std::string (*apply)(Options& o, const std::string& value);
};
const std::vector<OptionSpec>& OptionTable();

// Parses argv[1..]: "--name value" or "--name=value". Returns "" or a message naming the
// option at fault; the program prints it and exits with code 2.
std::string ParseOptions(int argc, const char* const* argv, Options& out);
std::string Usage(const std::string& program);
constexpr int kExitBadUsage = 2;
