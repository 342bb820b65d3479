#include "level/Complete_Panal.h"

#include <fmt/format.h>

#include "common/Required.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/ui/Text.h"
#include "level/Counter.h"
#include "menus/Balance.h"
#include "menus/levelselect/Level_Selection.h"

namespace game {

using engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(Complete_Panal, engine::Behaviour) {
    t.field("levelScore", &Complete_Panal::levelScore);
    t.field("scoresTexts", &Complete_Panal::scoresTexts);
    t.field("NoOfFrontFlips", &Complete_Panal::NoOfFrontFlips);
    t.field("NoOfBackFlips", &Complete_Panal::NoOfBackFlips);
    t.field("levelNumber", &Complete_Panal::levelNumber);
}

void Complete_Panal::OnEnable() {
    const int level = Level_Selection::levelindex;
    flipFrontScore = PlayerPrefs::GetInt("FrontFlipScore");
    flipBackScore = PlayerPrefs::GetInt("BackFlipScore");
    NoOfFrontFlips->text = fmt::format("{}", flipFrontScore / 150.0);
    NoOfBackFlips->text = fmt::format("{}", flipBackScore / 100.0);
    levelNumber->text = std::to_string(level);
    const int levelReward = levelScore.at(static_cast<size_t>(level - 1));
    const int targets[] = {levelReward, flipFrontScore, flipBackScore};
    for (size_t i = 0; i < std::size(targets); ++i) {
        Counter& counter = Required(scoresTexts.at(i)->GetComponent<Counter>(), "a score text's Counter");
        counter.originalValue = static_cast<float>(targets[i]);
        counter.actNow = true;
    }
    const PlayerPrefs::Batch together;  // the pay and the unlock reach the disk together
    AddToBalance("Coins", flipBackScore + flipFrontScore + levelReward);
    if (level >= PlayerPrefs::GetInt("unlockstatus"))
        PlayerPrefs::SetInt("unlockstatus", PlayerPrefs::GetInt("unlockstatus") + 1);
}

}  // namespace game
