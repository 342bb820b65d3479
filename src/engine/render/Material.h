#pragma once

#include <string>

#include "engine/core/ReflectionBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// How a mesh's surface looks. A value type: assigning one material to a
// renderer replaces the look at once (e.g. a tube turning transparent).
struct Material {
    Color color = Color::white();
    std::string texture;       // PNG under the content folder ("textures/wood.png"); empty for none
    Vector2 tiling{1, 1};      // texture repeats across each face
    bool transparent = false;  // blended by the colour's alpha, drawn after opaque meshes, far to near
    bool unlit = false;        // shows its colour as is: no light, no shadow

    bool operator==(const Material&) const = default;
};

// Content writes a material as {"color": "#RRGGBB", "texture": "...", "tiling": [2, 1], "transparent": true}.
template <>
struct FieldTraits<Material> {
    static void load(Material& out, const nlohmann::json& j, LoadContext& ctx);
    static void copy(const Material& from, Material& to, const CopyContext&) { to = from; }
};

}  // namespace engine
