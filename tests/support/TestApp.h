#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"

namespace testing_support {

// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes a file under the folder (creating its parents) and returns its path.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// The repository's content folder: STUNTBIKE_CONTENT when set, else the one this checkout was built from.
std::filesystem::path RepoContent();

// An Application over a content folder with its own temporary data folder, and the given settings.
struct TestApp {
    explicit TestApp(std::filesystem::path contentDir = {}, nlohmann::json settings = nlohmann::json::object());
    TempDir data;
    TempDir content;  // used when no content folder was given
    std::unique_ptr<engine::Application> app;
    engine::Application& operator*() { return *app; }
    engine::Application* operator->() { return app.get(); }
};

}  // namespace testing_support
