#include "engine/net/StandInSites.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

namespace engine::net {

namespace {

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// "https://Host:8080/a/b?q" -> site "https://host:8080/" and path "a/b?q".
struct SiteAndPath {
    std::string site;
    std::string_view path;
};

std::optional<SiteAndPath> Split(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::nullopt;
    const auto hostEnd = url.find('/', scheme + 3);
    if (hostEnd == std::string_view::npos) return SiteAndPath{Lowercase(url) + "/", {}};
    return SiteAndPath{Lowercase(url.substr(0, hostEnd + 1)), url.substr(hostEnd + 1)};
}

bool PlainSegment(std::string_view segment) {
    if (segment.empty() || segment == "." || segment == "..") return false;
    return std::all_of(segment.begin(), segment.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

// The file a path names inside the site's folder, or nothing for a path that is not plain.
std::optional<std::filesystem::path> FileOf(const std::filesystem::path& folder, std::string_view path) {
    path = path.substr(0, path.find_first_of("?#"));
    std::filesystem::path file = folder;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        if (!PlainSegment(segment)) return std::nullopt;
        file /= std::string(segment);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (slash != std::string_view::npos && path.empty()) return std::nullopt;  // a folder, not a file
    }
    return file;
}

DownloadResult Failed(long status, std::string error) {
    DownloadResult result;
    result.httpStatus = status;
    result.error = std::move(error);
    return result;
}

DownloadResult Serve(const std::filesystem::path& file, const DownloadLimits& limits) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return Failed(404, "The requested URL returned error: 404");
    if (std::filesystem::file_size(file, error) > limits.maxBytes)
        return Failed(200, "larger than " + std::to_string(limits.maxBytes) + " bytes");
    std::ifstream in(file, std::ios::binary);
    if (!in) return Failed(500, "The requested URL returned error: 500");
    DownloadResult result;
    result.ok = true;
    result.httpStatus = 200;
    result.body.assign(std::istreambuf_iterator<char>(in), {});
    return result;
}

}  // namespace

std::optional<DownloadResult> AnswerFromStandInSite(std::string_view url,
                                                    const std::map<std::string, std::string>& sites,
                                                    const std::filesystem::path& contentDir,
                                                    const DownloadLimits& limits) {
    const std::optional<SiteAndPath> address = Split(url);
    if (!address) return std::nullopt;
    for (const auto& [site, folder] : sites) {
        if (Lowercase(site) != address->site) continue;
        const std::filesystem::path root = contentDir / folder;
        const std::optional<std::filesystem::path> file = FileOf(root, address->path);
        if (!file) return Failed(400, "The requested URL returned error: 400");
        return Serve(*file, limits);
    }
    return std::nullopt;
}

}  // namespace engine::net
