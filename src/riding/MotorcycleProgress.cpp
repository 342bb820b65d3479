// The HUD progress bar and checkpoint markers, measured in distance from the start.
#include <array>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "level/GameManager.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/BodyTrigger.h"
#include "riding/Motorcycle_Controller.h"
#include "riding/Required.h"

namespace game {

using engine::Slider;
using engine::Vector3;

namespace {

// From this level on the HUD shows five checkpoint markers instead of three.
constexpr int kFirstFiveMarkerLevel = 20;

// Levels whose markers sit at fixed distances; empty entries keep their value.
struct FixedMarkers {
    int level;
    std::array<std::optional<float>, 5> values;
};
constexpr std::array<FixedMarkers, 7> kFixedMarkers{{
    {9, {86.0f, 233.0f, 490.0f, std::nullopt, std::nullopt}},
    {10, {185.0f, 350.0f, 450.0f, std::nullopt, std::nullopt}},
    {13, {100.0f, 300.0f, 530.0f, std::nullopt, std::nullopt}},
    {25, {45.0f, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
    {26, {125.0f, 245.0f, std::nullopt, std::nullopt, std::nullopt}},
    {29, {95.0f, 210.0f, 330.0f, 435.0f, 605.0f}},
    {30, {125.0f, 180.0f, 350.0f, 520.0f, 700.0f}},
}};

}  // namespace

void Motorcycle_Controller::PlaceProgressMarkers() {
    GameManager& hud = *GameManager::instance.get();
    const int level = Level_Selection::levelindex;
    const Vector3 start = Required(hud.playerbikepos->transform()->GetChild(0), "the start point").position();
    finishLine_ = &Required(engine::GameObject::FindWithTag("Complete"), "the object tagged \"Complete\"");
    const float length = Vector3::Distance(start, finishLine_->transform()->position());

    hud.checkpoint3->maxValue = length;
    hud.checkpoint2->maxValue = length;
    hud.checkpoint1->maxValue = length;
    if (!engineStart->isPlaying()) engineStart->Play();
    hud.playerDirection->maxValue = length;
    if (level >= kFirstFiveMarkerLevel) {
        hud.checkpoint5->maxValue = length;
        hud.checkpoint4->maxValue = length;
    }

    const engine::Transform& checkpoints = *hud.levels.at(static_cast<size_t>(level - 1))->transform()->GetChild(0);
    auto distanceTo = [&](int child) { return Vector3::Distance(start, checkpoints.GetChild(child)->position()); };
    hud.checkpoint1->SetValue(distanceTo(0));
    hud.checkpoint2->SetValue(distanceTo(1));
    // The third marker follows its gate too; left at its scene value it sat at the start of the bar.
    if (checkpoints.childCount() > 2) hud.checkpoint3->SetValue(distanceTo(2));
    if (level >= kFirstFiveMarkerLevel) {
        hud.checkpoint4->SetValue(distanceTo(3));
        hud.checkpoint5->SetValue(distanceTo(4));
    }

    const engine::Ref<Slider>* markers[] = {&hud.checkpoint1, &hud.checkpoint2, &hud.checkpoint3, &hud.checkpoint4,
                                            &hud.checkpoint5};
    std::array<bool, 5> placed{};
    for (int i = 0; i < 5; ++i) placed[static_cast<size_t>(i)] = i < checkpoints.childCount();
    for (const FixedMarkers& fixed : kFixedMarkers) {
        if (fixed.level != level) continue;
        for (size_t i = 0; i < fixed.values.size(); ++i)
            if (fixed.values[i]) {
                (*markers[i])->SetValue(*fixed.values[i]);
                placed[i] = true;
            }
    }
    // A marker with no gate behind it would stand at the start of the bar as if it were one.
    for (size_t i = 0; i < placed.size(); ++i) (*markers[i])->gameObject()->SetActive(placed[i]);
}

void Motorcycle_Controller::MoveProgressBar() {
    Slider& bar = *GameManager::instance.get()->playerDirection;
    if (!BodyTrigger::finish) {
        bar.SetValue(bar.maxValue -
                     Vector3::Distance(body->transform()->position(), finishLine_->transform()->position()));
    } else {
        bar.SetValue(engine::Mathf::LerpUnclamped(bar.value, bar.maxValue, 4.0f * engine::Time::deltaTime()));
    }
}

}  // namespace game
