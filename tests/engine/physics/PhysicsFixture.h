#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestApp.h"

namespace physics_test {

// Writes every contact callback it hears as "<label>: <Phase> <other object>".
class ContactLog : public engine::Behaviour {
    ENGINE_COMPONENT(ContactLog)
public:
    std::string label;
    std::vector<std::string>* log = nullptr;
    // Runs inside the callbacks, to change the world from there.
    std::function<void(const std::string& phase, engine::Collider& other)> onContact;
    engine::Collision lastCollision;

protected:
    void OnTriggerEnter(engine::Collider& other) override { note("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { note("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override { collision("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { collision("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { collision("CollisionExit", c); }

private:
    void collision(const std::string& phase, const engine::Collision& c) {
        lastCollision = c;
        note(phase, *c.collider);
    }
    void note(const std::string& phase, engine::Collider& other) {
        if (log) log->push_back(label + ": " + phase + " " + other.gameObject()->name);
        if (onContact) onContact(phase, other);
    }
};

// A fresh Application with helpers for small worlds. One frame of the
// fixture is exactly one fixed step.
class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    engine::GameObject* Object(const std::string& name, engine::Vector3 position = {}) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform()->SetPosition(position);
        return o;
    }
    engine::BoxCollider* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size) {
        auto* box = Object(name, position)->AddComponent<engine::BoxCollider>();
        box->size = size;
        return box;
    }
    // A ball on its own body, gravity off unless asked.
    engine::Rigidbody* Ball(const std::string& name, engine::Vector3 position, float radius = 0.5f,
                            bool gravity = false) {
        engine::GameObject* o = Object(name, position);
        o->AddComponent<engine::SphereCollider>()->radius = radius;
        auto* body = o->AddComponent<engine::Rigidbody>();
        body->useGravity = gravity;
        return body;
    }
    // The floor: a static box whose top is at y = 0.
    engine::BoxCollider* Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
    ContactLog* Log(engine::GameObject* o, const std::string& label) {
        auto* log = o->AddComponent<ContactLog>();
        log->label = label;
        log->log = &events;
        return log;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) app->Step(kStep);
    }

    std::vector<std::string> events;  // outlives the app: teardown ends contacts too
    testing_support::TestApp app;
};

}  // namespace physics_test
