#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace game {

// Answers lookups in the ad-order table of the promotion documents and applies the house-ad code of
// a performance bucket. Lives across scene changes, one per run.
class MainAdsManagerController : public engine::Behaviour {
    ENGINE_COMPONENT(MainAdsManagerController)
public:
    static engine::Static<engine::Ref<MainAdsManagerController>> instance;

    // The item at `position` of ad-order list `list`, or "null" when there is none.
    static std::string get_NetworkName(int list, int position);
    // Frame-rate threshold `position` (list 1); 18 when missing or not a decimal integer.
    static int get_FPSValue(int position);

    // The code of the bucket: "ads", or a missing one, switches house ads off for the run.
    void Check_AD_performance(int bucket);
    // Loads the full-screen house-ad page on top of the current scene once a picture is cached.
    bool show_My_Inster();

protected:
    void Start() override;
};

}  // namespace game
