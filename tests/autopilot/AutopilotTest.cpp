// The autopilot on a short level with a small search: it writes a script the game replays to three
// stars, the same seed gives the same script, and it sets the level's star times.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/RunProgram.h"
#include "support/TestApp.h"

namespace {

using testing_support::ProgramResult;
using testing_support::RunProgram;

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Autopilot : public ::testing::Test {
protected:
    void SetUp() override {
        // A copy of the content, since the autopilot writes the star times into its gameplay scene; its
        // level 1 is a short ride of pieces, so the search stays quick.
        std::filesystem::copy(testing_support::RepoContent(), content, std::filesystem::copy_options::recursive);
        std::ofstream(content / "levels" / "level01.json") << R"({"name": "Level01", "children": [
            {"name": "Checkpoints", "children": [
                {"include": "prefabs/pieces/gate.json", "name": "CP1", "position": [25, 0, 0]},
                {"include": "prefabs/pieces/gate.json", "name": "CP2", "position": [50, 0, 0], "set": {"Checkpoint.cp": 2}}]},
            {"include": "prefabs/pieces/ground.json"},
            {"include": "prefabs/pieces/bump.json", "position": [32, 0, 0]},
            {"include": "prefabs/pieces/finish.json", "position": [70, 0, 0]}]})";
    }
    ProgramResult Search(int level, const std::filesystem::path& out) {
        return RunProgram(AUTOPILOT_BINARY, "--level " + std::to_string(level) + " --tries 1 --seed 7 --content-dir '" +
                                                content.string() + "' --out '" + out.string() + "'");
    }
    testing_support::TempDir dir;
    std::filesystem::path content = dir.path() / "content";
};

TEST_F(Autopilot, WritesTheSameReplayableScriptForTheSameSeed) {
    const auto first = dir.path() / "first.inputs", second = dir.path() / "second.inputs";
    const std::string sceneBefore = Read(content / "prefabs" / "level" / "gameplay.json");
    const ProgramResult r = Search(1, first);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("level 1 section 1/"), std::string::npos) << "shows its progress";
    ASSERT_EQ(Search(1, second).status, 0);
    EXPECT_EQ(Read(first), Read(second));
    EXPECT_NE(Read(content / "prefabs" / "level" / "gameplay.json"), sceneBefore) << "the star times were set";

    testing_support::TempDir data;
    const ProgramResult replay = RunProgram(
        STUNTBIKE_BINARY, "--headless --data-dir '" + data.path().string() + "' --content-dir '" + content.string() +
                              "' --level 1 --inputs '" + first.string() + "' --until complete --report -");
    ASSERT_EQ(replay.status, 0) << replay.output;
    const nlohmann::json report = testing_support::ReportIn(replay.output);
    EXPECT_EQ(report["outcome"], "finished") << report.dump(2);
    EXPECT_EQ(report.value("stars", 0), 3);
}

TEST_F(Autopilot, RefusesALevelTheSceneDoesNotHave) {
    const ProgramResult r = Search(99, dir.path() / "none.inputs");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "none.inputs"));
}

}  // namespace
