#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "engine/ui/RawImage.h"

namespace game {

// What the display routine shows and where.
struct PictureDisplay {
    engine::Ref<engine::RawImage> image;  // may be null: then nothing is drawn
    std::shared_ptr<engine::Image> tex;   // the cached picture is decoded into it
    std::string package;
    std::string link;
    std::string key;                  // kind of picture: "#icon" or "%fulladd"
    std::function<void()> onMissing;  // the picture could not be had
};

// Shows the cached picture of the package, or downloads it from the link, shows it and caches it.
// A failed download logs "icon not find" and calls onMissing. Start it on the owner of onMissing.
engine::Routine ShowPicture(PictureDisplay display);

}  // namespace game
