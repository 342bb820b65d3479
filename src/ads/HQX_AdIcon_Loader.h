#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace game {

// Fills the picture cache once the documents are read: the icon chain and the full-screen chain run
// side by side, one picture after the other. Lives across scene changes; the end of the icon chain
// removes it.
class HQX_AdIcon_Loader : public engine::Behaviour {
    ENGINE_COMPONENT(HQX_AdIcon_Loader)
public:
    std::string icon_linkKey;
    std::string fullinters_linkKey;
    int iterateicon = 0;        // next position in Iconlist
    int iteratefullinters = 0;  // next position in FullInst_list
    std::string temp_iconlink;  // entry being cached
    std::string temp_fullinterslink;

protected:
    void Awake() override;
    void Start() override;

private:
    // What tells one chain from the other.
    struct Chain {
        engine::Static<std::vector<std::string>>& list;
        int HQX_AdIcon_Loader::*position;
        std::string HQX_AdIcon_Loader::*current;
        std::string HQX_AdIcon_Loader::*key;
        engine::Static<bool>& firstLoaded;
        engine::Static<bool>& allProcessed;
        bool endsLoader;
    };
    engine::Routine Cache(Chain chain);
};

}  // namespace game
