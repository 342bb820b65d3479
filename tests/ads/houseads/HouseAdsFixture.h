#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>

#include "LoopbackHttpServer.h"
#include "engine/core/Application.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"

namespace houseads_test {

constexpr const char* kPassPhrase = "TestPhrase12345";

// An "ADDIDs" element from attribute names and values.
using Attributes = std::map<std::string, std::string>;
std::string Document(const std::vector<Attributes>& elements);
std::string Encipher(const std::string& plainText);
// A small PNG in the given colour.
std::string PictureBytes(unsigned char red = 200);

// An application over its own content and data folders, with house-ad settings, a loopback
// server for remote documents and pictures, and the logs captured.
class HouseAdsTest : public testing::Test {
protected:
    HouseAdsTest();

    // Starts the application; `houseAds` is merged over the test's "houseAds" settings, `settings`
    // over the whole.
    void StartApp(nlohmann::json houseAds = nlohmann::json::object(),
                  nlohmann::json settings = nlohmann::json::object());
    engine::Application& app() { return *app_; }

    // The shipped copy, enciphered with the test pass phrase.
    void ShipDocument(const std::string& plainText);
    // A remote document served enciphered at `path`; returns its address.
    std::string ServeDocument(const std::string& path, const std::string& plainText);
    // The promotion link of a package: the server's "/pictures/<package>" is its download address.
    std::string LinkFor(const std::string& package) const;
    int PictureRequests(const std::string& package) const;
    // Serves the package's picture; returns its link.
    std::string ServePicture(const std::string& package, unsigned char red = 200);
    std::filesystem::path CacheFile(const std::string& package, const std::string& key) const;

    // Steps frames of 1/60 s until `done`, for at most `seconds` of wall-clock time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10.0);
    // Steps that much time on the application's clocks (game and real time alike).
    void RunSeconds(double seconds);
    // Reads the documents: a reader object, stepped until it has gone.
    void ReadDocuments();
    // Skips the test on a machine without a network interface (the documents are read online only).
    bool MachineOffline() const;

    testing_support::TempDir content_;
    testing_support::TempDir data_;
    testing_support::LoopbackHttpServer server_;
    testing_support::LogCapture log_;
    std::unique_ptr<engine::Application> app_;
};

#define SKIP_WHEN_OFFLINE() \
    if (MachineOffline()) GTEST_SKIP() << "this machine has no network interface: the documents are read online only"

}  // namespace houseads_test
