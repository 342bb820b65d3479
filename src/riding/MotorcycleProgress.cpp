// The HUD progress bar and checkpoint markers, measured in distance from the start.
#include <array>

#include "common/LevelRules.h"
#include "common/Required.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "level/GameManager.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/BodyTrigger.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

using engine::Slider;
using engine::Vector3;

// Puts the run on a scale from 0 to the straight-line distance between start and finish. Each
// gate's marker stands at its own straight-line distance from the start. The finish found here is
// kept for MoveProgressBar, so this must run first.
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
    if (rules::ShowsFiveMarkers(level)) {
        hud.checkpoint5->maxValue = length;
        hud.checkpoint4->maxValue = length;
    }

    // Levels count from 1 while the list counts from 0, and the level object's first child must
    // hold the checkpoint gates in order.
    const engine::Transform& checkpoints = *hud.levels.at(static_cast<size_t>(level - 1))->transform()->GetChild(0);
    auto distanceTo = [&](int child) { return Vector3::Distance(start, checkpoints.GetChild(child)->position()); };
    hud.checkpoint1->SetValue(distanceTo(0));
    hud.checkpoint2->SetValue(distanceTo(1));
    // The third marker follows its gate too; left at its scene value it sat at the start of the bar.
    if (checkpoints.childCount() > 2) hud.checkpoint3->SetValue(distanceTo(2));
    // A five-marker level needs at least five gates under that child.
    if (rules::ShowsFiveMarkers(level)) {
        hud.checkpoint4->SetValue(distanceTo(3));
        hud.checkpoint5->SetValue(distanceTo(4));
    }

    const engine::Ref<Slider>* markers[] = {&hud.checkpoint1, &hud.checkpoint2, &hud.checkpoint3, &hud.checkpoint4,
                                            &hud.checkpoint5};
    // A marker starts as placed when a gate exists for it: three gates show the first three.
    std::array<bool, 5> placed{};
    for (int i = 0; i < 5; ++i) placed[static_cast<size_t>(i)] = i < checkpoints.childCount();
    // A fixed layout overrides only the entries that hold a value. Such an entry replaces the
    // measured distance and shows its marker even with no gate; an empty one leaves both as they
    // were.
    if (const rules::MarkerLayout* fixed = rules::FixedMarkerLayout(level))
        for (size_t i = 0; i < fixed->size(); ++i)
            if ((*fixed)[i]) {
                (*markers[i])->SetValue(*(*fixed)[i]);
                placed[i] = true;
            }
    // A marker with no gate behind it would stand at the start of the bar as if it were one.
    for (size_t i = 0; i < placed.size(); ++i) (*markers[i])->gameObject()->SetActive(placed[i]);
}

// Until the finish, progress is the full length minus the distance still left: on a 500 unit run,
// 120 units from the finish reads 380. Afterwards the bar glides to its end, closing 8% of the gap
// per frame at dt 0.02.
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
