#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/input/Gamepads.h"

namespace engine {

namespace {

using Action = InputScriptStep::Action;

constexpr float kReferenceWidth = 1280.0f;
constexpr float kReferenceHeight = 720.0f;

struct LineError {
    std::string problem;
};

// What an error message quotes of a script's text: a line may be megabytes long.
std::string Excerpt(std::string_view text) {
    constexpr size_t kShown = 40;
    return text.size() <= kShown ? std::string(text) : std::string(text.substr(0, kShown)) + "...";
}

std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

double Number(std::string_view token, std::string_view what) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
        throw LineError{fmt::format("{} \"{}\" is not a number", what, Excerpt(token))};
    return value;
}

// Builds the steps line by line and remembers which touches are held.
class Parser {
public:
    InputScript Parse(std::string_view text) {
        InputScript script;
        int lineNumber = 0;
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++lineNumber;
            std::string_view line = text.substr(start, end - start);
            line = line.substr(0, line.find('#'));
            try {
                if (auto step = ParseLine(Tokens(line))) {
                    step->line = lineNumber;
                    script.steps.push_back(std::move(*step));
                }
            } catch (const LineError& e) {
                throw InputScriptError(fmt::format("line {}: {}", lineNumber, e.problem));
            }
            start = end + 1;
        }
        return script;
    }

private:
    std::optional<InputScriptStep> ParseLine(const std::vector<std::string_view>& tokens) {
        if (tokens.empty()) return std::nullopt;
        InputScriptStep step;
        step.time = Number(tokens[0], "time");
        if (step.time < 0.0) throw LineError{"times start at 0"};
        if (step.time < lastTime_)
            throw LineError{fmt::format("time {} is before the previous line's {}", Excerpt(tokens[0]), lastTime_)};
        lastTime_ = step.time;
        FreeEndedDrags(step.time);
        if (tokens.size() < 2) throw LineError{"a verb must follow the time"};
        const std::string_view verb = tokens[1];
        const std::vector<std::string_view> args(tokens.begin() + 2, tokens.end());
        if (verb == "throttle" || verb == "brake" || verb == "left" || verb == "right") {
            static const std::map<std::string_view, std::string_view> keys = {
                {"throttle", "Up"}, {"brake", "Down"}, {"left", "Left"}, {"right", "Right"}};
            Expect(args, 1, verb, "down or up");
            step.key = keys.at(verb);
            step.action = UpOrDown(args[0]);
        } else if (verb == "key") {
            ParseKey(args, step);
        } else if (verb == "tap" && !args.empty() && !IsNumber(args[0])) {
            ParseTarget(args, step);
        } else if (verb == "tap" || verb == "press" || verb == "release") {
            ParsePointer(verb, args, step);
        } else if (verb == "drag") {
            ParseDrag(args, step);
        } else if (verb == "focus") {
            Expect(args, 1, verb, "lost or gained");
            if (args[0] != "lost" && args[0] != "gained")
                throw LineError{fmt::format("focus is lost or gained, not \"{}\"", Excerpt(args[0]))};
            step.action = args[0] == "lost" ? Action::FocusLost : Action::FocusGained;
        } else if (verb == "pause" || verb == "resume") {
            Expect(args, 0, verb, "");
            step.action = verb == "pause" ? Action::Pause : Action::Resume;
        } else {
            throw LineError{
                fmt::format("unknown verb \"{}\" (throttle, brake, left, right, key, tap, press, release, "
                            "drag, focus, pause, resume)",
                            Excerpt(verb))};
        }
        return step;
    }

    static void Expect(const std::vector<std::string_view>& args, size_t count, std::string_view verb,
                       std::string_view what) {
        if (args.size() > count) throw LineError{fmt::format("unexpected \"{}\" after {}", Excerpt(args[count]), verb)};
        if (args.size() < count) throw LineError{fmt::format("{} needs {}", verb, what)};
    }

    static Action UpOrDown(std::string_view word) {
        if (word == "down") return Action::KeyDown;
        if (word == "up") return Action::KeyUp;
        throw LineError{fmt::format("expected down or up, got \"{}\"", Excerpt(word))};
    }

    static void ParseKey(std::vector<std::string_view> args, InputScriptStep& step) {
        step.action = Action::KeyPress;
        if (!args.empty() && (args.back() == "down" || args.back() == "up")) {
            step.action = UpOrDown(args.back());
            args.pop_back();
        }
        if (args.empty()) throw LineError{"key needs a key name"};
        // Names may hold spaces ("Left Shift").
        std::string name(args.front());
        for (size_t i = 1; i < args.size(); ++i) name.append(" ").append(args[i]);
        if (Gamepads::IsPadKey(name)) {  // a gamepad's button, trigger or stick direction
            step.key = name;
            return;
        }
        const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
        if (code == SDLK_UNKNOWN) throw LineError{fmt::format("unknown key \"{}\"", Excerpt(name))};
        step.key = SDL_GetKeyName(code);
    }

    // A tap whose first word is a number aims at a point; otherwise it names an object (one whose
    // name is a number is reached by its path).
    static bool IsNumber(std::string_view word) {
        double value = 0.0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        return error == std::errc() && end == word.data() + word.size();
    }

    static Vector2 Point(std::string_view x, std::string_view y) {
        const Vector2 point{static_cast<float>(Number(x, "x")), static_cast<float>(Number(y, "y"))};
        if (point.x < 0 || point.x > kReferenceWidth || point.y < 0 || point.y > kReferenceHeight)
            throw LineError{fmt::format("{} {} is outside the 1280x720 screen", Excerpt(x), Excerpt(y))};
        return point;
    }

    void ParseTarget(const std::vector<std::string_view>& args, InputScriptStep& step) const {
        // Names may hold spaces ("Play Button").
        std::string name(args.front());
        for (size_t i = 1; i < args.size(); ++i) name.append(" ").append(args[i]);
        step.action = Action::TapObject;
        step.target = std::move(name);
        step.pointer = FreePointer();
    }

    void ParseDrag(const std::vector<std::string_view>& args, InputScriptStep& step) {
        Expect(args, 5, "drag", "X1 Y1 X2 Y2 SECONDS");
        step.point = Point(args[0], args[1]);
        step.end = Point(args[2], args[3]);
        step.duration = Number(args[4], "the drag's seconds");
        if (step.duration <= 0.0) throw LineError{"a drag lasts more than 0 seconds"};
        step.action = Action::Drag;
        step.pointer = FreePointer();
        Take(step.pointer);
        dragsUntil_.emplace_back(step.time + step.duration, step.pointer);
    }

    // A drag's finger is free again for the lines at or after its end.
    void FreeEndedDrags(double now) {
        std::erase_if(dragsUntil_, [&](const std::pair<double, int>& drag) {
            if (drag.first > now) return false;
            freed_.insert(drag.second);
            return true;
        });
    }

    void ParsePointer(std::string_view verb, const std::vector<std::string_view>& args, InputScriptStep& step) {
        Expect(args, 2, verb, "a point X Y");
        const Vector2 point = Point(args[0], args[1]);
        step.point = point;
        const auto key = std::pair{point.x, point.y};
        if (verb == "release") {
            auto held = held_.find(key);
            if (held == held_.end())
                throw LineError{fmt::format("nothing is pressed at {} {}", Excerpt(args[0]), Excerpt(args[1]))};
            step.action = Action::PointerUp;
            step.pointer = held->second;
            freed_.insert(held->second);
            held_.erase(held);
            return;
        }
        if (verb == "press" && held_.contains(key))
            throw LineError{fmt::format("{} {} is already pressed", Excerpt(args[0]), Excerpt(args[1]))};
        step.action = verb == "tap" ? Action::Tap : Action::PointerDown;
        step.pointer = FreePointer();
        if (verb == "press") Hold(key, step.pointer);
    }

    // Touches are numbered from 1; a lifted finger's number is used again, as on a phone. Every
    // number below next_ is held or freed.
    int FreePointer() const { return freed_.empty() ? next_ : *freed_.begin(); }

    void Hold(std::pair<float, float> point, int pointer) {
        held_[point] = pointer;
        Take(pointer);
    }

    void Take(int pointer) {
        if (pointer == next_)
            ++next_;
        else
            freed_.erase(pointer);
    }

    double lastTime_ = 0.0;
    std::map<std::pair<float, float>, int> held_;
    std::set<int> freed_;
    int next_ = 1;
    std::vector<std::pair<double, int>> dragsUntil_;  // end time, finger
};

}  // namespace

InputScript ParseInputScript(std::string_view text) { return Parser().Parse(text); }

InputScript LoadInputScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InputScriptError(fmt::format("{}: cannot open the input script", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    try {
        return ParseInputScript(text.str());
    } catch (const InputScriptError& e) {
        throw InputScriptError(fmt::format("{} {}", file.string(), e.what()));
    }
}

}  // namespace engine
