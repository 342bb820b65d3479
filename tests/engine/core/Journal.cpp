#include "Journal.h"

#include "engine/core/ReflectionBuilder.h"

namespace core_test {

std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

std::string Joined() {
    std::string out;
    for (const auto& line : journal()) out += (out.empty() ? "" : ", ") + line;
    return out;
}

ENGINE_REGISTER_COMPONENT(Recorder, engine::Behaviour) {
    t.field("label", &Recorder::label);
    t.field("recordFrames", &Recorder::recordFrames);
    t.field("counter", &Recorder::counter);
    t.field("speed", &Recorder::speed);
    t.field("text", &Recorder::text);
    t.field("target", &Recorder::target);
    t.field("peer", &Recorder::peer);
    t.field("targets", &Recorder::targets);
    t.method("Ping", &Recorder::Ping);
    t.method("Add", &Recorder::Add);
    t.method("Say", &Recorder::Say);
}

}  // namespace core_test
