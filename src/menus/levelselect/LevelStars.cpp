/*
 * Shows as many children of "Stars" as the level's stored count, read only on enable, so `level`
 * must be set before that; a count above the children shows them all.
 */
#include "menus/levelselect/LevelStars.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(LevelStars, engine::Behaviour) { t.field("level", &LevelStars::level, {0}); }

void LevelStars::OnEnable() {
    engine::Transform* stars = transform()->Find("Stars");
    if (!stars) return;
    const int earned = PlayerPrefs::GetInt(PlayerPrefs::Key("Star", level));
    for (int i = 0; i < stars->childCount(); ++i) stars->GetChild(i)->gameObject()->SetActive(i < earned);
}

}  // namespace game
