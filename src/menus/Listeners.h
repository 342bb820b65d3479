#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace game {

// Code-side listeners of a component's event, called in subscription order.
template <class... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Listener listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void Invoke(Args... args) const {
        const auto current = listeners_;  // a listener may unsubscribe
        for (const auto& [id, listener] : current) listener(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace game
