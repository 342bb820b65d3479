#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Reveals a three-star rating one star at a time whenever its panel opens; it never hides them.
class Stars_Handler final : public engine::Behaviour {
    ENGINE_COMPONENT(Stars_Handler)
public:
    std::vector<engine::Ref<engine::GameObject>> stars;  // in reveal order

    void ShowSecond();
    void ShowThird();

protected:
    void OnEnable() override;

private:
    void Show(size_t star);
};

}  // namespace game
