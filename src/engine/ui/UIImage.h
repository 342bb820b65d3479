#pragma once

#include "engine/core/ComponentMacros.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillOrigin { Left, Right };

template <>
struct EnumNames<ImageType> {
    static constexpr std::array values{std::pair{"Simple", ImageType::Simple}, std::pair{"Filled", ImageType::Filled}};
};
template <>
struct EnumNames<FillOrigin> {
    static constexpr std::array values{std::pair{"Left", FillOrigin::Left}, std::pair{"Right", FillOrigin::Right}};
};

// A sprite (or a plain colour without one) stretched over the rectangle; "Image"
// in content. A filled image shows fillAmount of its width from fillOrigin.
// ("type" names the component in content, so the image's type is imageType.)
class UIImage final : public Graphic {
    ENGINE_COMPONENT(UIImage)
public:
    Sprite sprite;
    ImageType imageType = ImageType::Simple;
    float fillAmount = 1.0f;
    FillOrigin fillOrigin = FillOrigin::Left;

    void Populate(OverlayDrawList& out, const Rect& rect, float pixelsPerUnit) const override;
};

}  // namespace engine
