#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { NextFrame, GameTime, RealTime, Condition, Routine };
    Kind kind = Kind::NextFrame;
    double until = 0.0;                     // GameTime / RealTime deadline
    long long afterFrame = 0;               // NextFrame: resume in a later frame than this
    std::function<bool()> condition;        // Condition
    std::weak_ptr<const bool> routineDone;  // Routine: finished flag of the awaited routine
};

// Return type of a routine: `Routine Blink() { co_await WaitForSeconds{0.2f}; ... }`.
// Start it with Behaviour::StartCoroutine; it then belongs to that component.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Handle to a started routine: stop it, test it, or `co_await` it from another routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(unsigned long long id, std::weak_ptr<const bool> done) : id_(id), done_(std::move(done)) {}
    unsigned long long id() const { return id_; }
    bool running() const {
        auto d = done_.lock();
        return d && !*d;
    }
    std::weak_ptr<const bool> doneFlag() const { return done_; }
    explicit operator bool() const { return id_ != 0; }

private:
    unsigned long long id_ = 0;
    std::weak_ptr<const bool> done_;
};

namespace detail {
// Sets the awaiting routine's wake condition; the scheduler decides when to resume.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
RoutineWait gameTimeWait(float seconds);
RoutineWait realTimeWait(float seconds);
RoutineWait nextFrameWait();
}  // namespace detail

// Waits on the scaled game clock (held while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {detail::gameTimeWait(seconds)}; }
};
// Waits on the real-time clock, unaffected by the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    detail::WaitAwaiter operator co_await() const { return {detail::realTimeWait(seconds)}; }
};
// Waits for the next frame in which the scaled game clock moves (none while the time scale is 0).
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {detail::nextFrameWait()}; }
};
struct WaitUntil {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const { return {{RoutineWait::Kind::Condition, 0.0, 0, condition, {}}}; }
};
inline detail::WaitAwaiter operator co_await(const RoutineHandle& other) {
    return {{RoutineWait::Kind::Routine, 0.0, 0, {}, other.doneFlag()}};
}

}  // namespace engine
