#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Reads one object of a settings file key by key, each with its default. A value of the wrong type or
// out of range throws ContentError naming the file and the dotted field; messages name types and
// ranges, never a text value, so pass phrases and keys stay out of them.
class SettingsReader {
public:
    // `object` must outlive the reader; `path` is the dotted field of `object` itself ("" for a file).
    SettingsReader(const nlohmann::json& object, std::string file, std::string path = {});
    SettingsReader(const nlohmann::json&& object, std::string file, std::string path = {}) = delete;

    bool Bool(std::string_view key, bool fallback) const;
    std::int64_t Int(std::string_view key, std::int64_t fallback, std::int64_t min, std::int64_t max) const;
    double Number(std::string_view key, double fallback, double min, double max) const;
    std::string Text(std::string_view key, std::string fallback) const;
    // One of `choices`; the message lists them.
    std::string Choice(std::string_view key, std::string fallback,
                       std::initializer_list<std::string_view> choices) const;
    std::vector<std::string> TextList(std::string_view key) const;
    // The object `key` (an empty one when absent); `shownAs` replaces the key in messages (masked ids).
    SettingsReader Object(std::string_view key, std::string_view shownAs = {}) const;

    // The value of `key` as it is, for values of several shapes; nullptr when absent.
    const nlohmann::json* Find(std::string_view key) const;
    // Every key of this object, for objects keyed by names (sites, ad units); all count as read.
    std::vector<std::string> Keys() const;
    // Throws for the first key nothing has read, so a misspelt key is not silently ignored.
    void RejectUnknownKeys() const;
    [[noreturn]] void Fail(std::string_view key, const std::string& message) const;

private:
    std::string FieldOf(std::string_view key) const;

    const nlohmann::json& object_;
    std::string file_;
    std::string path_;
    mutable std::set<std::string, std::less<>> read_;
};

}  // namespace engine
