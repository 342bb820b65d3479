#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace testing_support {

// The JPEG of an image, as a server would send it.
std::vector<std::uint8_t> JpegBytes(const engine::Image& image);

}  // namespace testing_support
