#include "RunTimings.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <sys/resource.h>

namespace app {

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The value at fraction `q` of the sorted values (nearest rank).
double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<size_t>(std::ceil(q * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

double Rounded(double ms) { return std::round(ms * 1000.0) / 1000.0; }

}  // namespace

RunTimings::RunTimings() : start_(Clock::now()), phaseStart_(start_), beforeRunMs_(ProcessCpuMs()) {}

void RunTimings::EndPhase(const std::string& name) {
    const auto now = Clock::now();
    phases_.emplace_back(name, Milliseconds(now - phaseStart_));
    phaseStart_ = now;
}

void RunTimings::BeginFrame() { frameCpuStart_ = ThreadCpuMs(); }

void RunTimings::EndFrame(const int* drawCalls) {
    frameMs_.push_back(ThreadCpuMs() - frameCpuStart_);
    if (drawCalls) drawCalls_.push_back(*drawCalls);
    if (startupMs_ < 0) {
        EndPhase("first_frame");
        startupMs_ = beforeRunMs_ + Milliseconds(Clock::now() - start_);
    }
}

void RunTimings::Describe(nlohmann::json& report) const {
    nlohmann::json phases = nlohmann::json::object();
    phases["before_run"] = Rounded(beforeRunMs_);
    for (const auto& [name, ms] : phases_) phases[name] = Rounded(ms);
    report["startup_ms"] = {
        {"total", Rounded(startupMs_ < 0 ? beforeRunMs_ + Milliseconds(Clock::now() - start_) : startupMs_)},
        {"phases", phases}};
    if (!frameMs_.empty())
        report["frame_ms"] = {{"median", Rounded(Quantile(frameMs_, 0.5))},
                              {"p99", Rounded(Quantile(frameMs_, 0.99))},
                              {"max", Rounded(*std::max_element(frameMs_.begin(), frameMs_.end()))}};
    if (!drawCalls_.empty()) report["draw_calls"] = Quantile(drawCalls_, 0.5);
}

}  // namespace app
