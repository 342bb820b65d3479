#pragma once

namespace engine {
class Rigidbody;
}

namespace game {

// The body of the bike being ridden: a level cannot name one of the four bikes, so lessons ask at run time.
engine::Rigidbody& ActiveBikeBody();

struct BodyTuning {
    float mass, drag, angularDrag;
};
void SetBody(engine::Rigidbody& body, const BodyTuning& tuning);

}  // namespace game
