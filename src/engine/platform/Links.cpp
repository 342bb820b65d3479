#include "engine/platform/Links.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/Statics.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Process.h"

namespace engine {

namespace {

Static<std::vector<std::string>> linksOpened;
Static<std::vector<std::string>> sharesMade;

bool Headless() { return Application::exists() && Application::current().options().headless; }

}  // namespace

bool IsOpenableLink(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool control = std::any_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c); });
    if (control) return false;
    if (scheme == "mailto") return url.size() > colon + 1;
    return (scheme == "http" || scheme == "https") && url.substr(colon + 1).starts_with("//") && url.size() > colon + 3;
}

bool OpenLink(std::string_view url) {
    if (!IsOpenableLink(url)) {
        spdlog::warn("link not opened (only http, https and mailto links are): {}", url);
        return false;
    }
    linksOpened->emplace_back(url);
    if (Headless()) {
        spdlog::info("link recorded, not opened (headless): {}", url);
        return true;
    }
    return Launch({"xdg-open", std::string(url)});
}

void ShareText(const std::string& text) {
    sharesMade->push_back(text);
    CopyToClipboard(text);
}

const std::vector<std::string>& LinksOpened() { return linksOpened; }
const std::vector<std::string>& SharesMade() { return sharesMade; }

}  // namespace engine
