#include "engine/core/SettingsReader.h"

#include "engine/core/ContentError.h"

namespace engine {

namespace {

const nlohmann::json kNone = nlohmann::json::object();

std::string NumberText(double number) {
    std::string text = nlohmann::json(number).dump();
    return text.ends_with(".0") ? text.substr(0, text.size() - 2) : text;
}

// How a value's type reads in a message: the type, never the value, which may be a secret.
std::string TypeOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "true or false";
        case nlohmann::json::value_t::string: return "a text";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        default: return "a number";
    }
}

}  // namespace

SettingsReader::SettingsReader(const nlohmann::json& object, std::string file, std::string path)
    : object_(object.is_object() ? object : kNone), file_(std::move(file)), path_(std::move(path)) {
    if (!object.is_object()) Fail("", "expected an object, got " + TypeOf(object));
}

const nlohmann::json* SettingsReader::Find(std::string_view key) const {
    read_.emplace(key);
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

bool SettingsReader::Bool(std::string_view key, bool fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(key, "expected true or false, got " + TypeOf(*value));
    return value->get<bool>();
}

std::int64_t SettingsReader::Int(std::string_view key, std::int64_t fallback, std::int64_t min,
                                 std::int64_t max) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    const std::string expected = "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    if (!value->is_number_integer()) Fail(key, expected + ", got " + TypeOf(*value));
    const bool tooLarge = value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    if (tooLarge || value->get<std::int64_t>() < min || value->get<std::int64_t>() > max)
        Fail(key, expected + ", got " + value->dump());
    return value->get<std::int64_t>();
}

double SettingsReader::Number(std::string_view key, double fallback, double min, double max) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    const std::string expected = "expected a number from " + NumberText(min) + " to " + NumberText(max);
    if (!value->is_number()) Fail(key, expected + ", got " + TypeOf(*value));
    const double number = value->get<double>();
    if (number < min || number > max) Fail(key, expected + ", got " + value->dump());
    return number;
}

std::string SettingsReader::Text(std::string_view key, std::string fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_string()) Fail(key, "expected a text, got " + TypeOf(*value));
    return value->get<std::string>();
}

std::string SettingsReader::Choice(std::string_view key, std::string fallback,
                                   std::initializer_list<std::string_view> choices) const {
    std::string expected = "expected ";
    for (size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) expected += i + 1 == choices.size() ? " or " : ", ";
        expected += "\"" + std::string(choices.begin()[i]) + "\"";
    }
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_string()) Fail(key, expected + ", got " + TypeOf(*value));
    std::string text = value->get<std::string>();
    for (const std::string_view choice : choices)
        if (text == choice) return text;
    Fail(key, expected + ", got \"" + text + "\"");
}

std::vector<std::string> SettingsReader::TextList(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    if (!value) return {};
    if (!value->is_array()) Fail(key, "expected a list of texts, got " + TypeOf(*value));
    std::vector<std::string> texts;
    for (size_t i = 0; i < value->size(); ++i) {
        if (!(*value)[i].is_string())
            Fail(std::string(key) + "[" + std::to_string(i) + "]", "expected a text, got " + TypeOf((*value)[i]));
        texts.push_back((*value)[i].get<std::string>());
    }
    return texts;
}

SettingsReader SettingsReader::Object(std::string_view key, std::string_view shownAs) const {
    const nlohmann::json* value = Find(key);
    const std::string field = FieldOf(shownAs.empty() ? key : shownAs);
    if (!value) return SettingsReader(kNone, file_, field);
    if (!value->is_object()) Fail(shownAs.empty() ? key : shownAs, "expected an object, got " + TypeOf(*value));
    return SettingsReader(*value, file_, field);
}

std::vector<std::string> SettingsReader::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object_.items()) keys.push_back(key);
    read_.insert(keys.begin(), keys.end());
    return keys;
}

void SettingsReader::RejectUnknownKeys() const {
    for (const auto& [key, value] : object_.items())
        if (!read_.contains(key)) Fail(key, "unknown key");
}

void SettingsReader::Fail(std::string_view key, const std::string& message) const {
    throw ContentError(file_, "", FieldOf(key), message);
}

std::string SettingsReader::FieldOf(std::string_view key) const {
    if (path_.empty()) return std::string(key);
    if (key.empty()) return path_;
    return path_ + "." + std::string(key);
}

}  // namespace engine
