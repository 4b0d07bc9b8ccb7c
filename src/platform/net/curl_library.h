#pragma once

#include <curl/curl.h>

#include <string>

namespace spellspin::platform {

// libcurl opened when the game first sends a request, not when it starts:
// the library and the two dozen it pulls in (TLS, HTTP/2, Kerberos, LDAP...)
// were a tenth of the time before the window's first picture.
struct CurlLibrary {
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;

    // The library, opened and set up once for the whole program (curl's
    // global set-up is not safe to run twice at once); null with `why` set
    // when it cannot be, so each request can say so.
    static const CurlLibrary* Open(std::string& why);
};

}  // namespace spellspin::platform
