#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "support/TestApp.h"

namespace testing_support {

// An application over a temporary data folder with the given settings, and
// over a content folder when one is given, that reads what the analytics back ends wrote.
class SdkTestApp {
public:
    explicit SdkTestApp(nlohmann::json settings, std::filesystem::path contentDir = {});
    engine::Application& app() { return *test_.app; }
    engine::Application* operator->() { return test_.app.get(); }
    const std::filesystem::path& dataDir() const { return test_.data.path(); }

    // The lines a back end wrote ("firebase", "gameanalytics", "flurry"), after
    // waiting for its writer.
    std::vector<nlohmann::json> Lines(const std::string& backend);
    // The event names of those lines of one kind, in order.
    std::vector<std::string> Events(const std::string& backend, const std::string& kind);

private:
    TestApp test_;
};

}  // namespace testing_support
