// Reading controller files; the format is described in docs/engine/anim.md.
#include <algorithm>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/JsonAt.h"

namespace engine {

namespace {

ParameterType ParseParameterType(const JsonAt& at) {
    const std::string type = at.String();
    if (type == "float") return ParameterType::Float;
    if (type == "int") return ParameterType::Int;
    if (type == "bool") return ParameterType::Bool;
    if (type == "trigger") return ParameterType::Trigger;
    at.Fail("unknown parameter type \"" + type + "\" (one of: float, int, bool, trigger)");
}

AnimatorParameter ParseParameter(const std::string& name, const JsonAt& at) {
    if (at.value().is_string()) return {name, ParseParameterType(at), 0};
    at.ExpectObject({"type", "default"});
    AnimatorParameter parameter{name, ParseParameterType(at["type"]), 0};
    if (!at.Has("default")) return parameter;
    const JsonAt value = at["default"];
    switch (parameter.type) {
        case ParameterType::Float: parameter.defaultValue = value.Float(); break;
        case ParameterType::Int:
            if (!value.value().is_number_integer()) value.Fail("expected an integer");
            parameter.defaultValue = value.Float();
            break;
        case ParameterType::Bool: parameter.defaultValue = value.Bool() ? 1.0f : 0.0f; break;
        case ParameterType::Trigger: value.Fail("triggers start unset"); break;
    }
    return parameter;
}

class Parser {
public:
    explicit Parser(AnimatorController& controller) : controller_(controller) {}

    void Parameters(const JsonAt& at) {
        for (const auto& [name, value] : at.Members()) controller_.parameters.push_back(ParseParameter(name, value));
    }

    AnimatorLayer Layer(const JsonAt& at) {
        at.ExpectObject({"name", "weight", "default", "states", "anyState"});
        AnimatorLayer layer;
        layer.name = at.Has("name") ? at["name"].String() : "Layer";
        layer.weight = at.Float("weight", 1.0f);
        const auto states = at["states"].Items();
        if (states.empty()) at["states"].Fail("a layer needs at least one state");
        // Names first: transitions may point at any state of the layer.
        for (const auto& state : states) {
            state.ExpectObject({"name", "speed", "length", "loop", "tracks", "events", "blend", "transitions"});
            const std::string name = state["name"].String();
            if (name.empty() || layer.FindState(name) >= 0) state["name"].Fail("state names must be given and differ");
            layer.states.push_back({});
            layer.states.back().name = name;
        }
        for (size_t i = 0; i < states.size(); ++i) State(states[i], layer, layer.states[i]);
        if (at.Has("default")) layer.defaultState = StateIndex(at["default"], layer);
        if (at.Has("anyState"))
            for (const auto& t : at["anyState"].Items()) {
                layer.fromAnyState.push_back(Transition(t, layer));
                if (layer.fromAnyState.back().exitTime)
                    t["exitTime"].Fail("transitions from any state have no exit time");
            }
        return layer;
    }

private:
    int StateIndex(const JsonAt& at, const AnimatorLayer& layer) {
        const int index = layer.FindState(at.String());
        if (index < 0) at.Fail("no state \"" + at.String() + "\" in this layer");
        return index;
    }

    SlottedClip Motion(const JsonAt& at) {
        SlottedClip slotted{AnimationClip::Parse(at), {}};
        slotted.slots = slotted.clip.SlotsIn(controller_.properties);
        return slotted;
    }

    void State(const JsonAt& at, const AnimatorLayer& layer, AnimatorState& state) {
        state.speed = at.Float("speed", 1.0f);
        if (at.Has("blend")) {
            for (const char* clipKey : {"length", "loop", "tracks", "events"})
                if (at.Has(clipKey)) at[clipKey].Fail("a blend state takes its tracks from its motions");
            Blend(at["blend"], state);
        } else {
            state.motion = Motion(at);
        }
        if (at.Has("transitions"))
            for (const auto& t : at["transitions"].Items()) state.transitions.push_back(Transition(t, layer));
    }

    void Blend(const JsonAt& at, AnimatorState& state) {
        at.ExpectObject({"parameter", "motions"});
        state.blendParameter = Parameter(at["parameter"], ParameterType::Float);
        const auto motions = at["motions"].Items();
        if (motions.empty()) at["motions"].Fail("a blend needs at least one motion");
        for (const auto& m : motions) {
            m.ExpectObject({"threshold", "length", "loop", "tracks"});
            state.blend.push_back({m["threshold"].Float(), Motion(m)});
        }
        std::stable_sort(state.blend.begin(), state.blend.end(),
                         [](const BlendMotion& a, const BlendMotion& b) { return a.threshold < b.threshold; });
        for (size_t i = 1; i < state.blend.size(); ++i)
            if (state.blend[i].threshold == state.blend[i - 1].threshold)
                at["motions"].Fail("two motions share a threshold");
    }

    int Parameter(const JsonAt& at, ParameterType expected) {
        const int index = controller_.FindParameter(at.String());
        if (index < 0) at.Fail("no parameter \"" + at.String() + "\"");
        if (controller_.parameters[static_cast<size_t>(index)].type != expected)
            at.Fail("parameter \"" + at.String() + "\" is of another type");
        return index;
    }

    StateTransition Transition(const JsonAt& at, const AnimatorLayer& layer) {
        at.ExpectObject({"to", "when", "exitTime", "duration"});
        StateTransition t;
        t.to = StateIndex(at["to"], layer);
        if (at.Has("exitTime")) t.exitTime = at["exitTime"].Float();
        t.duration = at.Float("duration", 0.0f);
        if (t.duration < 0) at["duration"].Fail("must be 0 or more");
        if (at.Has("when"))
            for (const auto& c : at["when"].Items()) t.conditions.push_back(Condition(c));
        if (t.conditions.empty() && !t.exitTime) at.Fail("a transition needs conditions (\"when\") or an exit time");
        return t;
    }

    TransitionCondition Condition(const JsonAt& at) {
        using Test = TransitionCondition::Test;
        TransitionCondition c;
        if (at.Has("trigger")) {
            at.ExpectObject({"trigger"});
            c.parameter = Parameter(at["trigger"], ParameterType::Trigger);
        } else if (at.Has("bool")) {
            at.ExpectObject({"bool", "equals"});
            c.parameter = Parameter(at["bool"], ParameterType::Bool);
            c.test = Test::Equals;
            c.value = at["equals"].Bool() ? 1.0f : 0.0f;
        } else if (at.Has("float")) {
            at.ExpectObject({"float", "greater", "less"});
            c.parameter = Parameter(at["float"], ParameterType::Float);
            Compare(at, {{"greater", Test::Greater}, {"less", Test::Less}}, c);
        } else if (at.Has("int")) {
            at.ExpectObject({"int", "equals", "notEquals", "greater", "less"});
            c.parameter = Parameter(at["int"], ParameterType::Int);
            Compare(at,
                    {{"equals", Test::Equals},
                     {"notEquals", Test::NotEquals},
                     {"greater", Test::Greater},
                     {"less", Test::Less}},
                    c);
        } else {
            at.Fail("a condition names a \"trigger\", \"bool\", \"float\" or \"int\" parameter");
        }
        return c;
    }

    // Exactly one of the comparisons a parameter type allows.
    static void Compare(const JsonAt& at,
                        std::initializer_list<std::pair<const char*, TransitionCondition::Test>> tests,
                        TransitionCondition& c) {
        int found = 0;
        for (const auto& [key, test] : tests)
            if (at.Has(key)) {
                c.test = test;
                c.value = at[key].Float();
                ++found;
            }
        if (found != 1) at.Fail("a condition makes exactly one comparison");
    }

    AnimatorController& controller_;
};

}  // namespace

AnimatorController AnimatorController::Parse(const JsonAt& json) {
    json.ExpectObject({"parameters", "layers"});
    AnimatorController controller;
    Parser parser(controller);
    if (json.Has("parameters")) parser.Parameters(json["parameters"]);
    const auto layers = json["layers"].Items();
    if (layers.empty()) json["layers"].Fail("a controller needs at least one layer");
    for (const auto& layer : layers) controller.layers.push_back(parser.Layer(layer));
    return controller;
}

}  // namespace engine
