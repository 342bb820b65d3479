// Every trigger volume the rider can ride into carries a tag the rider's trigger knows: any other
// tag ends the run as if the rider had hit the ground.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "riding/BodyTrigger.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Volumes meant to end the run (a bomb's blast).
const std::set<std::string> kDeadlyTags = {"deadly"};
// Parts that turn into triggers while the level runs.
const std::set<std::string> kBecomeTriggers = {"Level8BridgeFalling"};

bool IsTrigger(const json& object) {
    if (!object.contains("components")) return false;
    for (const json& component : object["components"]) {
        if (component.value("isTrigger", false)) return true;
        if (kBecomeTriggers.contains(component.value("type", ""))) return true;
    }
    return false;
}

void CollectUnknown(const json& object, const std::string& path, std::vector<std::string>& out) {
    if (!object.is_object()) return;
    const std::string here = path + "/" + object.value("name", "?");
    const std::string tag = object.value("tag", "Untagged");
    if (!object.contains("include") && IsTrigger(object) && !game::BodyTrigger::IsHarmlessZone(tag) &&
        !kDeadlyTags.contains(tag))
        out.push_back(here + " (" + tag + ")");
    for (const char* list : {"children", "objects"})
        if (object.contains(list))
            for (const json& child : object[list]) CollectUnknown(child, here, out);
}

// The level files, the pieces and the riding scenes; not the bikes, whose own volumes ride along.
std::vector<fs::path> RiddenContent() {
    const fs::path content = testing_support::RepoContent();
    std::vector<fs::path> files;
    for (const char* folder : {"levels", "prefabs", "scenes"})
        for (const auto& entry : fs::recursive_directory_iterator(content / folder))
            if (entry.path().extension() == ".json" && entry.path().parent_path().filename() != "bikes")
                files.push_back(entry.path());
    return files;
}

TEST(ZoneTags, EveryTriggerTheRiderCanMeetHasATagTheRiderKnows) {
    std::vector<std::string> unknown;
    const std::vector<fs::path> files = RiddenContent();
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        CollectUnknown(json::parse(text.str(), nullptr, true, /*ignore_comments=*/true), file.filename().string(),
                       unknown);
    }
    EXPECT_GT(files.size(), 20u);
    EXPECT_THAT(unknown, testing::IsEmpty());
}

TEST(ZoneTags, TheCheckTellsHarmlessZonesFromFatalOnes) {
    EXPECT_TRUE(game::BodyTrigger::IsHarmlessZone("SketchFab"));
    EXPECT_TRUE(game::BodyTrigger::IsHarmlessZone("animatorEnabler1"));
    EXPECT_FALSE(game::BodyTrigger::IsHarmlessZone("Untagged"));
    EXPECT_FALSE(game::BodyTrigger::IsHarmlessZone("deadly"));
}

}  // namespace
