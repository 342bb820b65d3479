#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

// Test components that write what happens to them into one shared journal.
namespace core_test {

std::vector<std::string>& journal();
std::string Joined();  // "Awake A, OnEnable A, ..."

class Recorder : public engine::Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    std::string label = "?";
    bool recordFrames = true;
    bool failUpdate = false;
    int counter = 0;
    float speed = 0;
    std::string text;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Recorder> peer;
    std::vector<engine::Ref<engine::GameObject>> targets;

    void Ping() { journal().push_back("Ping " + label); }
    void Add(int n) { counter += n; }
    void Say(std::string s) { journal().push_back("Say " + s); }

protected:
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override {
        if (recordFrames) note("FixedUpdate");
    }
    void Update() override {
        if (failUpdate) throw std::runtime_error("boom");
        if (recordFrames) note("Update");
    }
    void LateUpdate() override {
        if (recordFrames) note("LateUpdate");
    }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    void note(const char* what) { journal().push_back(std::string(what) + " " + label); }
};

}  // namespace core_test
