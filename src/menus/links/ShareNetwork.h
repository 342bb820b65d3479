#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Shares the game's link as plain text; the share-for-coins button pays at every press.
class ShareNetwork final : public engine::Behaviour {
    ENGINE_COMPONENT(ShareNetwork)
public:
    std::string link;  // the text shared; a "links" setting's name stands for its address
    std::string subject;

    void Shareee();
    void shareText();
};

}  // namespace game
