#pragma once

#include <filesystem>
#include <string>

namespace bench_support {

// A data folder of this process under the temporary folder that holds no progress: a level's
// progress saved by an earlier ride (its lessons done, say) would change what the next ride of the
// same demo does, and benchmarks running side by side must not empty each other's folder. Its cache
// is shared by every process of that name (the game writes cache entries whole), as after a player's
// first run, so sounds are not decoded again for every ride. The folder goes when the process ends.
std::filesystem::path DataFolderWithoutProgress(const std::string& name);

}  // namespace bench_support
