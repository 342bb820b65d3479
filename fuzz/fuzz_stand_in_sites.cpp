// Addresses of downloaded documents reach the stand-in sites: no address serves a file outside its
// site's folder, however it spells its path.
#include <cstdlib>
#include <string_view>

#include "engine/net/StandInSites.h"
#include "support/Scratch.h"

namespace {

constexpr std::string_view kOutside = "outside the site";

const std::filesystem::path& Content() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path root = fuzz::ScratchFolder() / "content";
        const auto write = [&](const char* file, std::string_view text) {
            fuzz::WriteFile(root / file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        };
        write("sites/cdn/icons/com.studio.game.png", "inside");
        write("sites/cdn/list.xml", "inside");
        write("sites/secret.txt", kOutside);
        write("settings.json", kOutside);
        return root;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const nlohmann::json sites = {{"https://cdn.example/", "sites/cdn"},
                                         {"http://cdn.example:8080/", "sites/cdn"}};
    const auto answer =
        engine::net::AnswerFromStandInSite({reinterpret_cast<const char*>(data), size}, sites, Content(), {});
    if (answer && answer->ok && answer->text() != "inside") std::abort();
    return 0;
}
