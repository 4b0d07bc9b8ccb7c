/*
 * Loads libcurl at run time, looks up the functions the table needs and runs curl's global set-up.
 * Open does this once and gives later callers the same table or the same reason for failure. The
 * reason string doubles as the success flag: while it is empty, the table may be used.
 */
#include "platform/net/curl_library.h"

#include <dlfcn.h>

#include <optional>

namespace spellspin::platform {

namespace {

// The name Debian's libcurl4 (and every other distribution's) installs.
constexpr const char* kLibrary = "libcurl.so.4";

// The table may be half filled when why is not empty, so the two must be read together.
struct Opened {
    CurlLibrary library;
    std::string why;
};

// The pointer type comes from the field passed in, but nothing ties the name to it: a name paired
// with the wrong field would compile and then call the wrong function.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& into, std::string& why) {
    into = reinterpret_cast<Function>(dlsym(handle, name));
    if (into == nullptr) {
        why = std::string(kLibrary) + " has no " + name;
    }
    return into != nullptr;
}

Opened OpenOnce() {
    Opened opened;
    // Kept open for the rest of the program: transfers may live until its end.
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror may return null, and building a string from null is undefined, hence the
        // fallback text.
        const char* error = dlerror();
        opened.why = "cannot load " + std::string(kLibrary) + ": " + (error != nullptr ? error : "not found") +
                     " (the libcurl4 package installs it)";
        return opened;
    }
    CurlLibrary& c = opened.library;
    decltype(&curl_global_init) globalInit = nullptr;
    std::string& why = opened.why;
    // The chain stops at the first missing function, so why names that one and the fields after it
    // stay null.
    const bool all = Resolve(handle, "curl_global_init", globalInit, why) &&
                     Resolve(handle, "curl_easy_strerror", c.easyStrerror, why) &&
                     Resolve(handle, "curl_easy_init", c.easyInit, why) &&
                     Resolve(handle, "curl_easy_cleanup", c.easyCleanup, why) &&
                     Resolve(handle, "curl_easy_setopt", c.easySetopt, why) &&
                     Resolve(handle, "curl_easy_getinfo", c.easyGetinfo, why) &&
                     Resolve(handle, "curl_multi_init", c.multiInit, why) &&
                     Resolve(handle, "curl_multi_cleanup", c.multiCleanup, why) &&
                     Resolve(handle, "curl_multi_add_handle", c.multiAddHandle, why) &&
                     Resolve(handle, "curl_multi_remove_handle", c.multiRemoveHandle, why) &&
                     Resolve(handle, "curl_multi_perform", c.multiPerform, why) &&
                     Resolve(handle, "curl_multi_info_read", c.multiInfoRead, why) &&
                     Resolve(handle, "curl_multi_poll", c.multiPoll, why);
    if (!all) {
        return opened;
    }
    // Global set-up has to come before the first easy or multi handle. easyStrerror is already
    // resolved here, so a failure can be put into words.
    if (const CURLcode started = globalInit(CURL_GLOBAL_DEFAULT); started != CURLE_OK) {
        why = std::string("curl could not start: ") + c.easyStrerror(started);
    }
    return opened;
}

}  // namespace

const CurlLibrary* CurlLibrary::Open(std::string& why) {
    // A static local is initialised once even when several threads arrive together. A failed load
    // is remembered too and not tried again.
    static const Opened opened = OpenOnce();
    why = opened.why;
    return why.empty() ? &opened.library : nullptr;
}

}  // namespace spellspin::platform
