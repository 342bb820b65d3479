#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

// Listeners of one drag event; a listener removes itself with the id Subscribe gave.
template <class... Args>
class DragEvent {
public:
    int Subscribe(std::function<void(Args...)> listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void Unsubscribe(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    bool hasSubscribers() const { return !listeners_.empty(); }
    void Fire(Args... args) const {
        const auto listeners = listeners_;  // a listener may unsubscribe while it runs
        for (const auto& entry : listeners) entry.second(args...);
    }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
    int lastId_ = 0;
};

// Turns presses and drags of the primary pointer into drag events, once a frame after every update.
class TouchController final : public engine::Behaviour {
    ENGINE_COMPONENT(TouchController)
public:
    DragEvent<engine::Vector2> EventTouchStarted;  // the pointer position
    DragEvent<engine::Vector2> EventTouchMoved;    // the movement since the last frame, a tenth of it in pixels
    DragEvent<> EventTouchReleased;

    engine::Vector2 delta() const { return _delta; }

protected:
    void LateUpdate() override;

private:
    engine::Vector2 _delta;
    engine::Vector3 MouseStart;
    bool FirstClick = true;
};

}  // namespace game
