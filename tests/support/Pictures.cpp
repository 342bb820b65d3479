#include "support/Pictures.h"

#include <stb_image_write.h>

namespace testing_support {

std::vector<std::uint8_t> JpegBytes(const engine::Image& image) {
    std::vector<std::uint8_t> out;
    const auto append = [](void* context, void* data, int size) {
        auto& sink = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        sink.insert(sink.end(), bytes, bytes + size);
    };
    stbi_write_jpg_to_func(append, &out, image.width, image.height, 4, image.rgba.data(), 90);
    return out;
}

}  // namespace testing_support
