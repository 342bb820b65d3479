#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 physics layers: their names and which pairs collide.
class LayerTable {
public:
    static constexpr int kCount = 32;

    // The engine's own names; every pair collides.
    LayerTable();

    int NameToLayer(std::string_view name) const;     // -1 when no layer has that name
    const std::string& LayerToName(int layer) const;  // "" for unnamed layers
    void SetName(int layer, std::string name);

    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collides);
    // Bit i set: `layer` collides with layer i.
    uint32_t CollisionMask(int layer) const;

private:
    std::array<std::string, kCount> names_;
    std::array<uint32_t, kCount> masks_;
};

}  // namespace engine
