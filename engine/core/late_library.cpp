#include "engine/core/late_library.h"

#include <dlfcn.h>

namespace engine {

LateLibrary::LateLibrary(const char* soname) {
    _handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!_handle) {
        const char* e = dlerror();
        _error = e ? e : std::string("can't open ") + soname;
    }
}

void* LateLibrary::find(const char* symbol) {
    if (!_handle) return nullptr;
    dlerror();
    void* f = dlsym(_handle, symbol);
    if (!f) _error = std::string("missing ") + symbol;
    return f;
}

} // namespace engine
