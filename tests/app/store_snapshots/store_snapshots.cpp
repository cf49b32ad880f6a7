// Loaded into the built program by the tests (LD_PRELOAD). Every time a file named prefs.json
// is renamed into place, a copy of it goes to $STORE_SNAPSHOTS_DIR/<n>.json (1, 2, ...): the
// test then sees every state of the preference store that a kill at some moment could leave.
// Not part of the test program itself; built as its own small library.
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {
bool isStore(const char* path) {
    static const char kName[] = "prefs.json";
    const size_t n = std::strlen(path), k = sizeof kName - 1;
    return n >= k && std::strcmp(path + n - k, kName) == 0 && (n == k || path[n - k - 1] == '/');
}
} // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const int rc = real(from, to);
    const char* dir = std::getenv("STORE_SNAPSHOTS_DIR");
    if (rc == 0 && dir && *dir && isStore(to)) {
        static std::atomic<int> count{0};
        std::ifstream in(to, std::ios::binary);
        std::ofstream out(std::string(dir) + "/" + std::to_string(++count) + ".json", std::ios::binary);
        out << in.rdbuf();
    }
    return rc;
}
