#pragma once

#include <functional>
#include <future>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Routine.h"

namespace engine {

// Work such as decoding, done on a thread of its own from now on. Its result reaches the main
// thread at the start of the next frame, which waits for the thread if it has not finished, so a
// run is the same whatever the threads' timing; the rest of this frame (drawing, the wait for the
// display) overlaps it. A routine waits for it with `co_await job.Done();`.
template <class T>
class BackgroundJob {
public:
    explicit BackgroundJob(std::function<T()> work) : state_(std::make_shared<State>()) {
        state_->future = std::async(std::launch::async, std::move(work));
        Application::current().mainThread().Post([state = state_] {
            state->future.wait();
            state->done = true;
        });
    }

    bool done() const { return state_->done; }
    WaitUntil Done() const {
        return WaitUntil{[state = state_] { return state->done; }};
    }
    // Once done: the work's result; rethrows what the work threw.
    T result() const { return state_->future.get(); }

private:
    struct State {
        std::shared_future<T> future;
        bool done = false;  // main thread only
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
