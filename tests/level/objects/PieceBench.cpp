/*
 * Sets one level piece in an empty app, supplies tagged kinematic balls to touch it with, and
 * records when copies of a named object appear. The constructor runs a frame before it takes the
 * start time, from which later times are counted. The two static helpers work on the current
 * scene, not on a bench, so tests with another app can use them too.
 */
#include "PieceBench.h"

#include "engine/core/Objects.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace objects_test {

using engine::GameObject;

PieceBench::PieceBench(const std::string& name, engine::Vector3 at) {
    piece =
        engine::Instantiate(engine::LoadPrefab("prefabs/pieces/" + name + ".json"), at, engine::Quaternion::identity());
    app->RunFrames(1);
    start = app->time().time;
}

GameObject& PieceBench::Toucher(const std::string& tag, engine::Vector3 at) {
    GameObject& ball = *GameObject::Create(tag + " stand-in");
    ball.tag = tag;
    ball.transform()->SetPosition(at);
    ball.AddComponent<engine::SphereCollider>()->radius = 0.3f;
    auto* body = ball.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    return ball;
}

int PieceBench::Copies(const std::string& name) {
    int count = 0;
    for (auto* t : engine::FindObjectsOfType<engine::Transform>()) count += t->gameObject()->name == name;
    return count;
}

std::vector<float> PieceBench::CopyTimesUntil(const std::string& name, float seconds) {
    std::vector<float> times;
    // Copies that exist before the call are not reported as new.
    int seen = Copies(name);
    while (now() < seconds) {
        app->RunFrames(1);
        const int copies = Copies(name);
        // Each extra copy adds an entry, so two that appear in the same frame give the same time
        // twice.
        for (int i = seen; i < copies; ++i) times.push_back(now());
        seen = copies;
    }
    return times;
}

float PieceBench::now() { return app->time().time - start; }

}  // namespace objects_test
