#include "engine/platform/UserSettings.h"

#include <fstream>
#include <memory>
#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"

namespace engine {

namespace {

nlohmann::json::json_pointer PointerOf(std::string_view field) {
    std::string pointer;
    size_t start = 0;
    while (start <= field.size()) {
        const size_t dot = std::min(field.find('.', start), field.size());
        pointer.append("/").append(field.substr(start, dot - start));
        start = dot + 1;
    }
    return nlohmann::json::json_pointer(pointer);
}

// Removes the value at `pointer` and the objects it leaves empty.
void Erase(nlohmann::json& root, nlohmann::json::json_pointer pointer) {
    while (!pointer.empty() && root.contains(pointer)) {
        const std::string key = pointer.back();
        nlohmann::json::json_pointer parent = pointer.parent_pointer();
        nlohmann::json& holder = root.at(parent);
        if (!holder.is_object()) return;
        holder.erase(key);
        if (!holder.empty()) return;
        pointer = parent;
    }
}

}  // namespace

UserSettings::UserSettings(std::filesystem::path file, nlohmann::json shipped, nlohmann::json changes)
    : file_(std::move(file)), shipped_(std::move(shipped)), changes_(std::move(changes)) {
    if (!changes_.is_object()) changes_ = nlohmann::json::object();
    values_ = shipped_;
    values_.merge_patch(changes_);
}

UserSettings& UserSettings::Of(Application& app) {
    if (auto* existing = app.GetSystem<UserSettings>()) return *existing;
    return app.AddSystem(
        std::make_unique<UserSettings>(std::filesystem::path(), app.options().settings, nlohmann::json::object()));
}

void UserSettings::Set(std::string_view field, nlohmann::json value) {
    const auto pointer = PointerOf(field);
    if (shipped_.contains(pointer) && shipped_.at(pointer) == value)
        Erase(changes_, pointer);
    else
        changes_[pointer] = std::move(value);
    Changed();
}

void UserSettings::Reset(std::string_view field) {
    Erase(changes_, PointerOf(field));
    Changed();
}

void UserSettings::Changed() {
    values_ = shipped_;
    values_.merge_patch(changes_);
    ++revision_;
    Write();
}

// Written beside the file and renamed over it, so a crash mid-write never leaves half a file.
void UserSettings::Write() const {
    if (file_.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    const std::filesystem::path partial = file_.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << changes_.dump(2) << '\n';
        if (!out.flush()) {
            spdlog::warn("settings not saved: cannot write {}", partial.string());
            std::filesystem::remove(partial, error);
            return;
        }
    }
    std::filesystem::rename(partial, file_, error);
    if (error) {
        spdlog::warn("settings not saved: {}: {}", file_.string(), error.message());
        std::filesystem::remove(partial, error);
    }
}

}  // namespace engine
