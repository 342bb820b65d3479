#pragma once

#include <curl/curl.h>

namespace engine::net {

// The libcurl calls the download thread makes. libcurl and the dozens of libraries it needs are loaded
// on the first download rather than at process start: most runs (every headless level run) never
// download, and loading them cost a quarter of such a run's start-up.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_info_read) multiInfoRead;

    // Loads and initialises libcurl once per process; throws std::runtime_error when it cannot.
    static const CurlLibrary& Get();
};

}  // namespace engine::net
