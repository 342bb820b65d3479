#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace engine {
class Application;
}

namespace fuzz {

// One empty folder of this process's own, made at first use.
const std::filesystem::path& ScratchFolder();

// Replaces `file` (its folders made as needed) with the bytes.
void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);

// A silent headless application on the scratch folder, made once: components and readers that ask for
// the current application find one.
engine::Application& QuietApplication();

}  // namespace fuzz
