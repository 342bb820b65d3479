/*
 * Starts a requested level and answers for how the run went. StartLevelRun sets the shared
 * statics, loads the gameplay scene and only then checks the request against it. RunReached and
 * DescribeRun later judge the run through one shared outcome, taken from the live GameManager and
 * the static finish and crash flags. BeginRunReport must come before play starts, because the coin
 * difference is measured from the balance it stores.
 */
#include "level/LevelRun.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/GameObjectSwitch.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Statics.h"
#include "engine/physics/Rigidbody.h"
#include "level/GameManager.h"
#include "level/RespawnPlacement.h"
#include "menus/MainMenu.h"
#include "menus/garage/BikeOwnership.h"
#include "menus/levelselect/Level_Selection.h"
#include "riding/BodyTrigger.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

namespace {

constexpr const char* kGameplayScene = "GamePlayScene";

engine::Static<int> startingCoins{0};
engine::Static<std::vector<std::pair<int, int>>> runsStarted;  // level, bike

// The first match wins, so a finish outranks an open failure panel, and that outranks a crash: a
// crashed rider whose failure panel is showing counts as failed.
std::string outcome(const GameManager* run) {
    if (BodyTrigger::finish || (run && (run->isFinished || IsShown(run->LevelCompletepanel)))) return "finished";
    if (run && IsShown(run->LevelFailedPanel)) return "failed";
    if (Motorcycle_Controller::crash) return "crashed";
    return "running";
}

const GameManager* currentRun() { return GameManager::instance.get().get(); }

}  // namespace

void BeginRunReport() { startingCoins = engine::PlayerPrefs::GetInt("Coins"); }

// The statics are set before the load because the scene's GameManager reads them as it wakes. The
// level and bike limits are known only from the loaded scene, so a bad request throws after the
// load, with the statics already changed.
void StartLevelRun(engine::Application& app, int level, std::optional<int> bike) {
    Level_Selection::levelindex = level;
    MainMenu::CurrentLevel = level;
    GameManager::isRespawn = false;
    GameManager::star = 3;
    if (bike) RideForThisRun(*bike);
    app.scenes().LoadNow(kGameplayScene);

    const GameManager* run = engine::FindObjectOfType<GameManager>();
    if (!run) throw std::invalid_argument(std::string(kGameplayScene) + " has no GameManager");
    const int levels = run->LevelCount();
    if (level < 1 || level > levels)
        throw std::invalid_argument("--level " + std::to_string(level) + ": the gameplay scene holds levels 1 to " +
                                    std::to_string(levels));
    // Bikes count from 0 while levels count from 1: with 5 bikes, 0 to 4 are accepted.
    const int bikes = static_cast<int>(run->playerBikessssss.size());
    if (bike && (*bike < 0 || *bike >= bikes))
        throw std::invalid_argument("--bike " + std::to_string(*bike) + ": the gameplay scene holds bikes 0 to " +
                                    std::to_string(bikes - 1));
}

// A failed run satisfies all three goals, so a caller waiting on one of them does not wait on
// after a failure; an unknown goal gives false.
bool RunReached(std::string_view until) {
    const GameManager* run = currentRun();
    const std::string now = outcome(run);
    if (until == "finish") return now == "finished" || now == "failed";
    if (until == "complete") return (run && run->rewardPaid) || now == "failed";
    if (until == "crash") return now == "crashed" || now == "failed";
    return false;
}

void NoteRunStarted(int level, int bike) { runsStarted->emplace_back(level, bike); }

void DescribeRun(nlohmann::json& report) {
    // Widened before subtracting, so the difference cannot overflow int. Going from 500 to 8450
    // coins gives 7950; spending more than was earned gives a negative figure.
    report["coins_delta"] = static_cast<long long>(engine::PlayerPrefs::GetInt("Coins")) - startingCoins.get();
    if (!runsStarted->empty()) {
        report["started"] = nlohmann::json::array();
        for (const auto& [level, bike] : runsStarted.get())
            report["started"].push_back({{"level", level}, {"bike", bike}});
    }
    const GameManager* run = currentRun();
    if (!run) return;
    // levelindex keeps its value in other scenes, so it is reported only while the gameplay scene
    // is active.
    if (engine::SceneManager::GetActiveScene().name() == kGameplayScene)
        report["level"] = Level_Selection::levelindex.get();
    report["outcome"] = outcome(run);
    report["clock"] = GameManager::currentTimer.get();
    if (const Motorcycle_Controller* bike = Motorcycle_Controller::instance.get().get(); bike && bike->body) {
        const engine::Transform& body = *bike->body->transform();
        report["bike"] = {{"x", body.position().x},
                          {"y", body.position().y},
                          {"theta", body.eulerAngles().z},
                          {"speeXS", bike->speeXS}};
    }
    report["front_flips"] = run->front_flips;
    report["back_flips"] = run->back_flips;
    report["respawns"] = RespawnsPlaced();
    // The stars exist once the result is decided; before that the static holds only the run's start value.
    if (run->result) report["stars"] = run->result->stars;
}

}  // namespace game
