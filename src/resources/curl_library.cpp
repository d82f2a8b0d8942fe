/*
 * Loads libcurl at run time and hands out a table of its functions. Open runs Load once and keeps
 * the outcome, so a failure is not tried again while the process lives.
 */
#include "resources/curl_library.h"

#include <dlfcn.h>

#include "base/log.h"

namespace tavimor {
namespace {

// The name that the linker would have recorded.
constexpr const char* kLibraryName = "libcurl.so.4";

template <class Function>
bool Resolve(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    if (!function) LogError("{} lacks {}", kLibraryName, name);
    return function;
}

const CurlLibrary* Load() {
    // RTLD_NOW makes a library with unresolved functions fail here rather than in the middle of a
    // transfer; RTLD_LOCAL keeps its symbols out of later lookups by others.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        LogError("Cannot open {}: {}", kLibraryName, dlerror());
        return nullptr;
    }
    // Needed only once, below, and so not part of the table.
    decltype(&curl_global_init) global_init = nullptr;
    CurlLibrary curl{};
    if (!Resolve(library, "curl_global_init", global_init) || !Resolve(library, "curl_easy_init", curl.easy_init) ||
        !Resolve(library, "curl_easy_setopt", curl.easy_setopt) ||
        !Resolve(library, "curl_easy_perform", curl.easy_perform) ||
        !Resolve(library, "curl_easy_getinfo", curl.easy_getinfo) ||
        !Resolve(library, "curl_easy_strerror", curl.easy_strerror) ||
        !Resolve(library, "curl_easy_cleanup", curl.easy_cleanup) ||
        !Resolve(library, "curl_slist_append", curl.slist_append) ||
        !Resolve(library, "curl_slist_free_all", curl.slist_free_all)) {
        return nullptr;
    }
    // Must follow the lookups, since the error text comes from the library's own easy_strerror.
    if (const CURLcode code = global_init(CURL_GLOBAL_ALL); code != CURLE_OK) {
        LogError("Cannot set up {}: {}", kLibraryName, curl.easy_strerror(code));
        return nullptr;
    }
    // Kept open, with its functions, for as long as the process lives.
    return new CurlLibrary(curl);
}

}  // namespace

const CurlLibrary* CurlLibrary::Open() {
    static const CurlLibrary* const library = Load();
    return library;
}

}  // namespace tavimor
