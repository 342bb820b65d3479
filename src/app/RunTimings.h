#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// Where a run's time goes: each start-up phase up to the end of the first
// frame, and every frame's main-thread CPU time (and draw calls when it drew),
// so a report shows a slow start or a hitch.
class RunTimings {
public:
    // Starts the clock: the CPU time the process used before this call counts as `before_run`
    // (loading and linking the program's libraries).
    RunTimings();

    // Ends the phase in progress under this name.
    void EndPhase(const std::string& name);

    // Brackets one frame; `drawCalls` is null when the frame drew nothing.
    void BeginFrame();
    void EndFrame(const int* drawCalls);

    // `startup_ms` ({total, phases}), `frame_ms` ({median, p99, max}) and, when frames were drawn,
    // `draw_calls` (the median).
    void Describe(nlohmann::json& report) const;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_, phaseStart_;
    double beforeRunMs_ = 0.0;
    std::vector<std::pair<std::string, double>> phases_;
    double startupMs_ = -1.0;  // set by the first frame's end
    double frameCpuStart_ = 0.0;
    std::vector<double> frameMs_;
    std::vector<double> drawCalls_;
};

}  // namespace app
