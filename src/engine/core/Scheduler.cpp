#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Reflection.h"

namespace engine {

namespace detail {
static double gameClock() {
    const TimeState& t = Application::current().time();
    return t.inFixedStep ? t.fixedTime : t.time;
}
RoutineWait gameTimeWait(float seconds) { return {RoutineWait::Kind::GameTime, gameClock() + seconds, 0, {}, {}}; }
RoutineWait realTimeWait(float seconds) {
    return {RoutineWait::Kind::RealTime, Application::current().time().realtime + seconds, 0, {}, {}};
}
RoutineWait nextFrameWait() {
    return {RoutineWait::Kind::NextFrame, 0.0, Application::current().time().frameCount, {}, {}};
}
}  // namespace detail

Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
}

void Scheduler::Invoke(Behaviour& owner, std::string method, double delay, double repeatRate) {
    calls_.push_back({&owner, std::move(method), detail::gameClock() + std::max(0.0, delay), repeatRate, nextOrder_++});
}

void Scheduler::CancelInvoke(const Behaviour& owner, std::string_view method) {
    for (auto& c : calls_)
        if (c.owner == &owner && c.method == method) c.cancelled = true;
}

void Scheduler::CancelInvokes(const Behaviour& owner) {
    for (auto& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == &owner && c.method == method; });
}

RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto r = std::make_unique<Running>(Running{&owner, nextRoutine_++, h, std::make_shared<bool>(false)});
    Running& running = *r;
    routines_.push_back(std::move(r));
    RoutineHandle handle(running.id, running.done);
    Resume(running);  // runs up to its first wait, as callers expect
    return handle;
}

void Scheduler::Stop(const Behaviour& owner, unsigned long long id) {
    for (auto& r : routines_)
        if (r->owner == &owner && r->id == id) {
            r->stopped = true;
            if (!r->resuming) Finish(*r);
        }
}

void Scheduler::StopRoutines(const Behaviour& owner) {
    for (auto& r : routines_)
        if (r->owner == &owner && !r->stopped) {
            r->stopped = true;
            if (!r->resuming) Finish(*r);
        }
}

void Scheduler::DropOwner(const Behaviour& owner) {
    CancelInvokes(owner);
    StopRoutines(owner);
}

void Scheduler::Resume(Running& r) {
    r.resuming = true;
    r.handle.resume();
    r.resuming = false;
    if (auto& error = r.handle.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Lifecycle::ReportFailure(*r.owner, "routine", e.what());
        } catch (...) {
            Lifecycle::ReportFailure(*r.owner, "routine", "unknown exception");
        }
        r.stopped = true;
    }
    if (r.stopped || r.handle.done()) {
        r.stopped = true;
        Finish(r);
    }
}

bool Scheduler::Ready(const Running& r, const TimeState& time) {
    const RoutineWait& w = r.handle.promise().wait;
    switch (w.kind) {
        // A frame in which the game clock stands still is no next frame for a scaled routine.
        case RoutineWait::Kind::NextFrame: return time.frameCount > w.afterFrame && time.deltaTime > 0.0f;
        case RoutineWait::Kind::GameTime: return time.time >= w.until;
        case RoutineWait::Kind::RealTime: return time.realtime >= w.until;
        case RoutineWait::Kind::Condition: return !w.condition || w.condition();
        case RoutineWait::Kind::Routine: {
            auto done = w.routineDone.lock();
            return !done || *done;
        }
    }
    return true;
}

void Scheduler::Finish(Running& r) {
    *r.done = true;
    if (r.handle) r.handle.destroy();
    r.handle = {};
}

void Scheduler::RunDue(const TimeState& time) {
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= time.time) due.push_back(i);
    std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].order < calls_[b].order;
    });
    for (size_t i : due) {
        if (calls_[i].cancelled) continue;  // cancelled by an earlier call this frame
        Behaviour* owner = calls_[i].owner;
        const std::string method = calls_[i].method;
        if (calls_[i].repeat >= 0.0)
            calls_[i].due += std::max(calls_[i].repeat, 1e-4);
        else
            calls_[i].cancelled = true;
        Lifecycle::Call(*owner, method, [&] { CallMethod(*owner, method); });
    }

    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        Running& r = *routines_[i];
        if (r.stopped) continue;
        bool ready = false;
        Lifecycle::Call(*r.owner, "routine wait", [&] { ready = Ready(r, time); });
        if (ready) Resume(r);
    }
    Sweep();
}

void Scheduler::Sweep() {
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    std::erase_if(routines_, [](const std::unique_ptr<Running>& r) { return r->stopped && !r->resuming; });
}

}  // namespace engine
