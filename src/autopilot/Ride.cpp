#include "autopilot/Ride.h"

#include "StartupSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/window/WindowSystem.h"
#include "level/Checkpoint.h"
#include "level/GameManager.h"
#include "level/LevelRun.h"
#include "riding/Motorcycle_Controller.h"

namespace autopilot {

Rider::Rider(std::filesystem::path contentDir, std::filesystem::path scratchDir, int level)
    : contentDir_(std::move(contentDir)), scratchDir_(std::move(scratchDir)), level_(level) {}

RideResult Rider::Ride(const std::string& script, const RideGoal& goal) const {
    const std::filesystem::path data = scratchDir_ / "data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    engine::AppOptions options;
    options.contentDir = contentDir_;
    options.dataDir = data;
    options.headless = true;
    options.settings = engine::MergeSettings(engine::ReadSettingsFiles(contentDir_, std::nullopt));
    engine::Application game(options);
    auto& window = game.AddSystem(std::make_unique<engine::WindowSystem>(
        game, app::WindowOptionsFrom(engine::SettingsOf(options.settings), true)));
    window.SetDrawing(false);  // nothing looks at the frames
    engine::InputSystem::Of(game).Play(engine::ParseInputScript(script));
    game::BeginRunReport();
    game::StartLevelRun(game, level_, std::nullopt);

    RideResult result;
    const auto reached = [&] {
        if (goal.complete) return game::RunReached("complete");
        if (goal.finish) return game::RunReached("finish");
        return game::Checkpoint::lastCheckPoint >= goal.checkpoints;
    };
    bool wasInAir = false;
    while (game.time().realtime + 1e-9 < goal.giveUpAt) {
        game.Step(options.headlessFrameTime);
        ++result.frames;
        if (const game::Motorcycle_Controller* bike = game::Motorcycle_Controller::instance.get().get()) {
            if (bike->inAir && !wasInAir) result.takeOffs.push_back(result.frames);
            wasInAir = bike->inAir;
        }
        if (game::Motorcycle_Controller::crash || game::RunReached("crash")) {
            result.crashed = true;
            break;
        }
        if (reached()) {
            result.reached = true;
            break;
        }
    }
    if (const game::GameManager* run = game::GameManager::instance.get().get()) {
        result.flips = run->front_flips + run->back_flips;
        result.levelClock = game::GameManager::currentTimer;
        if (const engine::GameObject* level = run->levels.at(level_ - 1).get())
            result.gates = level->transform()->GetChild(0)->childCount();
    }
    if (const game::Motorcycle_Controller* bike = game::Motorcycle_Controller::instance.get().get())
        result.x = bike->body->position().x;
    game::DescribeRun(result.report);
    return result;
}

}  // namespace autopilot
