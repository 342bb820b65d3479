#include "autopilot/Search.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

namespace autopilot {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kThrottleFrame = 30;       // the first press, half a second in
constexpr int kSectionWindow = 8 * 60;   // presses fall within 8 s of the section's start
constexpr double kSectionGiveUp = 40.0;  // a section not done in 40 s is not done
// Throttle off and brake a sixth of a second before the finish: once it is crossed the controls
// lock as they are, and a bike still under throttle rides on into whatever ends the track.
constexpr int kStopBeforeFinish = 10;
constexpr int kPanelTapAfterFinish = 630;  // the interstitial over the results can be closed by then
const char* const kCloseInterstitial = "tap 1216 64";

const char* const kVerbs[] = {"left", "right", "brake", "throttle"};

// One key held for a while: a lean, a brake dab, or a let-off of the throttle ("throttle up" then down).
struct Pulse {
    int verb = 0;
    int begin = 0, end = 0;
    void AddTo(Plan& plan) const {
        const bool letOff = verb == 3;
        plan.Add(begin, kVerbs[verb], letOff ? "up" : "down");
        plan.Add(end, kVerbs[verb], letOff ? "down" : "up");
    }
};

// One or two pulses from frame `from` on, each held 0.1 to 1.5 s, never two of one key at once.
std::vector<Pulse> RandomPulses(std::mt19937& random, int from) {
    std::uniform_int_distribution<int> count(1, 2), verb(0, 3), start(from, from + kSectionWindow), hold(6, 90);
    std::vector<Pulse> pulses;
    const int n = count(random);
    for (int i = 0; i < n; ++i) {
        Pulse p;
        p.verb = verb(random);
        p.begin = start(random);
        p.end = p.begin + hold(random);
        bool clash = false;
        for (const Pulse& q : pulses) clash = clash || (q.verb == p.verb && p.begin <= q.end && q.begin <= p.end);
        if (!clash) pulses.push_back(p);
    }
    return pulses;
}

// A lean back or forward from just after a take-off, long enough to turn a flip.
std::vector<Pulse> FlipLean(std::mt19937& random, const std::vector<int>& takeOffs, int from) {
    std::vector<int> candidates;
    for (int frame : takeOffs)
        if (frame >= from) candidates.push_back(frame);
    if (candidates.empty()) return {};
    std::uniform_int_distribution<size_t> which(0, candidates.size() - 1);
    std::uniform_int_distribution<int> verb(0, 1), delay(0, 15), hold(45, 85);
    Pulse p;
    p.verb = verb(random);
    p.begin = candidates[which(random)] + delay(random);
    p.end = p.begin + hold(random);
    return {p};
}

Plan PlanOf(std::vector<Pulse> pulses) {
    Plan plan;
    for (const Pulse& p : pulses) p.AddTo(plan);
    return plan;
}

struct Try {
    std::vector<Pulse> pulses;
    RideResult ride;
};

// Whether `a` beats `b`: through first, then a flip while one is wanted, then sooner; a press has to
// pay for itself with a tenth of a second, so a plan keeps no press that does nothing.
bool Better(const Try& a, const Try& b, bool flipWanted) {
    if (a.ride.reached != b.ride.reached) return a.ride.reached;
    if (!a.ride.reached) return a.ride.x > b.ride.x;
    if (flipWanted && (a.ride.flips > 0) != (b.ride.flips > 0)) return a.ride.flips > 0;
    constexpr int kFramesPerPulse = 6;
    return a.ride.frames + kFramesPerPulse * int(a.pulses.size()) <
           b.ride.frames + kFramesPerPulse * int(b.pulses.size());
}

std::string Describe(const Try& best) {
    char text[96];
    if (best.ride.reached)
        std::snprintf(text, sizeof text, "through at %.2f s, flips %d", best.ride.frames * kFrame, best.ride.flips);
    else
        std::snprintf(text, sizeof text, "stuck at x %.1f", best.ride.x);
    return text;
}

}  // namespace

SearchResult Search(const Rider& rider, int gates, const SearchOptions& options, const Progress& progress) {
    std::mt19937 random(options.seed);
    SearchResult result;
    Plan plan;
    plan.Add(kThrottleFrame, "throttle", "down");
    int sectionStart = 0, free = kThrottleFrame + 1;  // presses of a new section start after every earlier one ends
    const std::string heading = "level " + std::to_string(options.level) + ", seed " + std::to_string(options.seed);
    for (int section = 1; section <= gates + 1; ++section) {
        RideGoal goal;
        goal.checkpoints = section;
        goal.finish = section > gates;
        goal.giveUpAt = sectionStart * kFrame + kSectionGiveUp;
        const bool flipWanted = options.wantFlip && result.flips == 0;
        std::optional<Try> best;
        std::vector<int> takeOffs;  // of the plain try: where a flip lean may start
        for (int attempt = 0; attempt <= options.triesPerSection; ++attempt) {
            Try t;
            const int from = std::max(sectionStart, free);
            // While a flip is wanted every other try leans off a take-off of the plain ride.
            if (attempt > 0 && flipWanted && attempt % 2 == 1) t.pulses = FlipLean(random, takeOffs, from);
            if (attempt > 0 && t.pulses.empty()) t.pulses = RandomPulses(random, from);
            t.ride = rider.Ride(plan.With(PlanOf(t.pulses)).Script(kFrame, heading), goal);
            if (attempt == 0) takeOffs = t.ride.takeOffs;
            if (!t.ride.crashed && (!best || Better(t, *best, flipWanted))) best = std::move(t);
            if (best)
                progress("section " + std::to_string(section) + "/" + std::to_string(gates + 1) + ": " +
                         std::to_string(attempt) + "/" + std::to_string(options.triesPerSection) + " tried, best " +
                         Describe(*best));
        }
        if (!best || !best->ride.reached) {
            result.failure = "section " + std::to_string(section) + " was not ridden through safely";
            return result;
        }
        const int through = best->ride.frames;
        for (Pulse p : best->pulses) {
            if (p.begin >= through) continue;  // never pressed before the section ended
            if (goal.finish)
                p.end = std::min(p.end, through - kStopBeforeFinish);  // nothing leans the bike over once it is home
            if (p.end <= p.begin) continue;
            p.AddTo(plan);
            free = std::max(free, p.end + 1);
        }
        sectionStart = through;
        result.flips = best->ride.flips;
        result.levelClock = best->ride.levelClock;
    }
    result.finishFrame = sectionStart;
    plan.Add(sectionStart - kStopBeforeFinish, "throttle", "up");
    plan.Add(sectionStart - kStopBeforeFinish, "brake", "down");
    plan.Add(sectionStart + kPanelTapAfterFinish, kCloseInterstitial);
    result.plan = plan;
    result.found = true;
    return result;
}

}  // namespace autopilot
