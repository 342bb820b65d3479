#include "riding/PracticeTrack.h"

#include "analytics/FunnelEvents.h"
#include "menus/Level_Selection.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PracticeTrack, engine::Behaviour) { t.field("levelNumber", &PracticeTrack::levelNumber); }

void PracticeTrack::Awake() {
    if (Level_Selection::levelindex == 0) Level_Selection::levelindex = levelNumber;
    FunnelEvents::freeRide = true;
}

void PracticeTrack::OnDestroy() {
    FunnelEvents::freeRide = false;
}

}  // namespace game
