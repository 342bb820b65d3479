// Promotion links come from downloaded documents: cutting them never crashes, the parts are pieces of
// the link, and a package name that passes is plain. The first line is the extension searched for.
#include <cstdlib>
#include <string_view>

#include "ads/HQX_Links.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    const std::string_view endKey = newline == std::string_view::npos ? ".png" : input.substr(0, newline);
    const std::string_view link = newline == std::string_view::npos ? input : input.substr(newline + 1);
    if (const auto address = game::Get_link(link); address && !link.starts_with(*address)) std::abort();
    if (const auto package = game::Get_package(link, endKey)) {
        if (link.find(*package) == std::string_view::npos) std::abort();
        if (game::IsPlainPackageName(*package) &&
            (package->find("..") != std::string::npos || package->find('/') != std::string::npos))
            std::abort();
    }
    return 0;
}
