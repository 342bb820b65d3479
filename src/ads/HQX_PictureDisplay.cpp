#include "ads/HQX_PictureDisplay.h"

#include <filesystem>

#include "ads/HQX_PictureCache.h"
#include "engine/core/Log.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::RawImage>& image, std::shared_ptr<engine::Image> picture) {
    engine::RawImage* raw = image.get();
    if (!raw) return;
    raw->SetEnabled(true);
    raw->texture = engine::Sprite(std::move(picture));
    ++raw->texture.revision;
}

}  // namespace

engine::Routine ShowPicture(PictureDisplay display) {
    const auto file = HQX_PictureCache::File(display.package, display.key);
    if (const auto cached = file ? HQX_PictureCache::Cached(*file) : nullptr) {
        *display.tex = std::move(*cached);
        Show(display.image, display.tex);
        co_return;
    }
    std::shared_ptr<engine::Image> picture;
    if (file) {
        const engine::net::Download download = HQX_PictureCache::Fetch(display.link);
        co_await download.Done();
        if (download.result().ok) picture = HQX_PictureCache::Store(*file, download.result().body);
    }
    if (!picture) {
        engine::Debug::Log("icon not find");
        display.onMissing();
        co_return;
    }
    Show(display.image, std::move(picture));
}

}  // namespace game
