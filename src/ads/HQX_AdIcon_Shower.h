#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/render/Image.h"

namespace game {

// One house-ad icon widget: shows a cached promotion icon and, with AdiconSwitch, rotates through
// the promotion list, fetching the next icon while the current one shows. Runs anew on every
// activation. The widget's Button calls on_Icon_Click, its close control OnCrossbtn.
class HQX_AdIcon_Shower : public engine::Behaviour {
    ENGINE_COMPONENT(HQX_AdIcon_Shower)
public:
    bool AdiconSwitch = true;                     // rotate icons; a widget without children shows a fixed one
    engine::Ref<engine::GameObject> adiconchild;  // the first child; hidden when the next icon fails
    std::string temp_addpackage;                  // the shown icon
    std::string temp_iconurl;
    std::string tempChild_addpackage;  // the next icon
    std::string tempChild_iconurl;
    bool is_childimage = false;  // the next icon is ready
    int loopturn = 0;            // cycles the next icon has not been ready for
    std::shared_ptr<engine::Image> tex;

    // Opens the store page of the shown app.
    void on_Icon_Click();
    // Hides the widget for ten seconds.
    void OnCrossbtn();
    // Shows the widget again, which starts it over.
    void On_nowObject();

protected:
    void OnEnable() override;

private:
    void Choose();
    void SwitchStep();
    void Advance();
    void Hide();
    void StartDisplay();
    void Run(engine::Routine routine);
    engine::Routine Prefetch();
    engine::Routine Cycle();
};

}  // namespace game
