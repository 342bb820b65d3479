#include "riding/PracticeTrack.h"

#include "engine/core/ReflectionBuilder.h"
#include "menus/levelselect/Level_Selection.h"

namespace game {

engine::Static<bool> PracticeTrack::on{false};

ENGINE_REGISTER_COMPONENT(PracticeTrack, engine::Behaviour) { t.field("levelNumber", &PracticeTrack::levelNumber); }

void PracticeTrack::Awake() {
    if (Level_Selection::levelindex == 0) Level_Selection::levelindex = levelNumber;
    on = true;
}

void PracticeTrack::OnDestroy() { on = false; }

}  // namespace game
