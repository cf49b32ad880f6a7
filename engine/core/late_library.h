// A shared library opened the first time something needs it, not at start-up: the program
// starts without loading it and all it pulls in (the game's web request and log zipper open
// libcurl and libzip this way, the emoji art opens librsvg for its few clipped pictures).
#pragma once
#include <string>

namespace engine {

class LateLibrary {
public:
    // Opens it now (see ok()); it stays open for the rest of the process, as a linked one
    // would, so a worker thread still in a call at exit never finds it gone.
    explicit LateLibrary(const char* soname);
    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    bool ok() const { return _handle != nullptr; }
    const std::string& error() const { return _error; }   // why it isn't ok, or which symbol is missing

    // The function named `symbol`, typed like the declaration `F` (use decltype(&name)); null,
    // with error() set, when the library or the symbol is missing.
    template <class F> F Get(const char* symbol) { return reinterpret_cast<F>(find(symbol)); }

private:
    void* find(const char* symbol);
    void* _handle = nullptr;
    std::string _error;
};

} // namespace engine
