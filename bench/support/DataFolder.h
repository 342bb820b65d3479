#pragma once

#include <filesystem>
#include <string>

namespace bench_support {

// A data folder under the temporary folder that holds no progress: a level's progress saved by an
// earlier ride (its lessons done, say) would change what the next ride of the same demo does. Its
// cache stays, as after a player's first run, so sounds are not decoded again for every ride.
std::filesystem::path DataFolderWithoutProgress(const std::string& name);

}  // namespace bench_support
