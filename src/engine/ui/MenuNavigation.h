#pragma once

#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/math/Vector2.h"

namespace engine {

class Application;
class Button;
class GameObject;

// A gamepad in the menus: the d-pad moves a highlight between the buttons a finger could press
// now, A presses the highlighted one as a finger would (press, then click on release), B is the
// back key. Nothing is highlighted until the d-pad is first used, so a pad's A keeps its other
// meaning (jump) for players who never steer the menus with it. On a keyboard, Tab and Shift+Tab step
// through the buttons in reading order and Return presses.
class MenuNavigation final : public System {
public:
    static MenuNavigation& Of(Application& app);

    void BeginFrame() override;
    GameObject* selected() const { return selected_.get(); }

private:
    void Move(Vector2 direction);
    void Step(int by);
    void Select(Button* button);

    Ref<GameObject> selected_;
    bool pressing_ = false;
};

}  // namespace engine
