#include "engine/physics/LayerTable.h"

#include <stdexcept>

namespace engine {

namespace {
void check(int layer) {
    if (layer < 0 || layer >= LayerTable::kCount)
        throw std::out_of_range("layer " + std::to_string(layer) + " is not between 0 and 31");
}
}  // namespace

LayerTable::LayerTable() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    masks_.fill(~uint32_t{0});
}

int LayerTable::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
    check(layer);
    return names_[static_cast<size_t>(layer)];
}

void LayerTable::SetName(int layer, std::string name) {
    check(layer);
    names_[static_cast<size_t>(layer)] = std::move(name);
}

bool LayerTable::Collides(int a, int b) const {
    check(a);
    check(b);
    return (masks_[static_cast<size_t>(a)] >> b) & 1u;
}

void LayerTable::SetCollides(int a, int b, bool collides) {
    check(a);
    check(b);
    auto set = [collides](uint32_t& mask, int bit) { mask = collides ? mask | (1u << bit) : mask & ~(1u << bit); };
    set(masks_[static_cast<size_t>(a)], b);
    set(masks_[static_cast<size_t>(b)], a);
}

uint32_t LayerTable::CollisionMask(int layer) const {
    check(layer);
    return masks_[static_cast<size_t>(layer)];
}

}  // namespace engine
