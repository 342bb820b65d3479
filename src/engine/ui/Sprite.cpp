#include "engine/ui/Sprite.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <stb_image.h>

#include "engine/core/Application.h"
#include "engine/core/ContentLibrary.h"

namespace engine {

namespace {

std::shared_ptr<const Image> DecodePng(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.c_str(), &width, &height, &channels, 4),
                                                     stbi_image_free);
    if (!pixels) throw std::runtime_error("cannot read image " + file.string() + ": " + stbi_failure_reason());
    auto image = std::make_shared<Image>(width, height);
    std::copy_n(pixels.get(), image->rgba.size(), image->rgba.begin());
    return image;
}

}  // namespace

std::shared_ptr<const Image> LoadContentImage(const std::string& contentPath) {
    const std::filesystem::path relative(contentPath);
    if (relative.empty() || relative.is_absolute() ||
        std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; }))
        throw std::runtime_error("image paths are relative to the content folder, got \"" + contentPath + "\"");
    const std::filesystem::path file = Application::current().content().root() / relative;
    // Images stay shared while anything shows them.
    static std::map<std::string, std::weak_ptr<const Image>> loaded;
    if (auto cached = loaded[file.string()].lock()) return cached;
    auto image = DecodePng(file);
    loaded[file.string()] = image;
    return image;
}

void FieldTraits<Sprite>::load(Sprite& out, const nlohmann::json& j, LoadContext&) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) throw FieldError("expected the path of a PNG file, got " + detail::describe(j));
    try {
        out = LoadContentImage(j.get<std::string>());
    } catch (const std::runtime_error& e) {
        throw FieldError(e.what());
    }
}

}  // namespace engine
