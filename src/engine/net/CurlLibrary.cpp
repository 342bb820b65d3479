#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace engine::net {

namespace {

template <typename Function>
void Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) throw std::runtime_error(std::string("libcurl has no ") + name);
}

CurlLibrary Load() {
    // Never unloaded: transfers may still be cleaned up while the process ends.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(std::string("cannot load libcurl: ") + dlerror());
    CurlLibrary curl{};
    Resolve(library, "curl_global_init", curl.globalInit);
    Resolve(library, "curl_easy_init", curl.easyInit);
    Resolve(library, "curl_easy_cleanup", curl.easyCleanup);
    Resolve(library, "curl_easy_setopt", curl.easySetopt);
    Resolve(library, "curl_easy_getinfo", curl.easyGetinfo);
    Resolve(library, "curl_easy_strerror", curl.easyStrerror);
    Resolve(library, "curl_multi_init", curl.multiInit);
    Resolve(library, "curl_multi_cleanup", curl.multiCleanup);
    Resolve(library, "curl_multi_add_handle", curl.multiAddHandle);
    Resolve(library, "curl_multi_remove_handle", curl.multiRemoveHandle);
    Resolve(library, "curl_multi_perform", curl.multiPerform);
    Resolve(library, "curl_multi_poll", curl.multiPoll);
    Resolve(library, "curl_multi_wakeup", curl.multiWakeup);
    Resolve(library, "curl_multi_info_read", curl.multiInfoRead);
    curl.globalInit(CURL_GLOBAL_DEFAULT);
    return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    static const CurlLibrary curl = Load();
    return curl;
}

}  // namespace engine::net
