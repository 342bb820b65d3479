#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Download.h"

namespace engine::net {

// Web sites this build has no server for answer from folders of the content: `sites` (the settings'
// "downloads.standInSites") maps a site ("https://host/", scheme and host only) to a folder of
// `contentDir`, and an address of that site names the file at its path there. The answer looks like the
// site's: the file's bytes, or a 404 for a file that is not there. Addresses come from downloaded
// documents, so only plain paths are served: segments of letters, digits, ".", "_" and "-", none of
// them "." or ".."; a query or fragment is dropped.
//
// Returns the answer when a stand-in serves the address, nothing when the address is not one of theirs.
std::optional<DownloadResult> AnswerFromStandInSite(std::string_view url,
                                                    const std::map<std::string, std::string>& sites,
                                                    const std::filesystem::path& contentDir,
                                                    const DownloadLimits& limits);

}  // namespace engine::net
