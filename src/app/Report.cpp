#include "Report.h"

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/platform/Links.h"
#include "engine/sdk/Firebase.h"
#include "engine/storage/KeyValueStore.h"
#include "level/LevelRun.h"

namespace app {

nlohmann::json BuildReport(engine::Application& app, const RunOutcome& outcome) {
    const engine::TimeState& t = app.time();
    nlohmann::json report;
    report["scene"] = app.scenes().active().name();
    report["scenes"] = app.scenes().loadHistory();
    report["frames"] = t.frameCount;
    report["sim_seconds"] = t.realtime;
    report["wall_seconds"] = outcome.wallSeconds;
    game::DescribeRun(report);
    // Every event reaches Firebase (the funnel, the ad steps and the device probe), so its list is the run's.
    const auto* firebase = app.GetSystem<engine::sdk::FirebaseBackend>();
    report["events"] = firebase ? firebase->eventNames() : std::vector<std::string>{};
    // A quit from a menu has no level outcome to keep.
    if (outcome.quit && report.value("outcome", "running") == "running") report["outcome"] = "quit";
    nlohmann::json keys = nlohmann::json::object();
    for (const auto& [key, value] : app.store().changes()) {
        if (!value)
            keys[key] = nullptr;  // deleted
        else
            std::visit([&keys, &name = key](const auto& v) { keys[name] = v; }, *value);
    }
    report["keys_changed"] = keys;
    report["links_opened"] = engine::LinksOpened();
    report["shares"] = engine::SharesMade();
    report["log_errors"] = engine::LoggedErrors();
    return report;
}

void WriteReport(const nlohmann::json& report, const std::string& path) {
    const std::string text = report.dump(2) + "\n";
    if (path == "-") {
        std::cout << text << std::flush;
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !(out << text) || !out.flush()) throw std::runtime_error("cannot write the report to " + path);
}

}  // namespace app
