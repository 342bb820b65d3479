/*
 * Gives the house-ad tests their surroundings: enciphered documents, small pictures, a loopback
 * server that hands both out, and an application over temporary folders. StartApp has to come
 * before any method that steps frames, since these use app_. From then on a test serves or ships
 * its data and lets StepUntil or RunSeconds drive the application until the effect can be checked.
 */
#include "HouseAdsFixture.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <spdlog/spdlog.h>

#include "ads/HQX_ReaderXMLController.h"
#include "ads/StringCipher.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Reachability.h"
#include "engine/render/Image.h"

namespace houseads_test {

// Attributes come out sorted by name, as the map keeps them. Values are written as they are, so
// they must not contain quotes, "&" or "<".
std::string Document(const std::vector<Attributes>& elements) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<HouseAds>\n";
    for (const Attributes& attributes : elements) {
        text += "  <ADDIDs";
        for (const auto& [name, value] : attributes) text += " " + name + "=\"" + value + "\"";
        text += " />\n";
    }
    return text + "</HouseAds>\n";
}

std::string Encipher(const std::string& plainText) { return game::StringCipher::Encrypt(plainText, kPassPhrase); }

std::string PictureBytes(unsigned char red) {
    engine::Image image(8, 8);
    // A pixel takes four bytes, red first and alpha last. Tests give pictures different red values
    // to tell afterwards which one they got.
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = red;
        image.rgba[i + 3] = 255;
    }
    const auto bytes = image.EncodePng();
    return {bytes.begin(), bytes.end()};
}

HouseAdsTest::HouseAdsTest() = default;

void HouseAdsTest::StartApp(nlohmann::json houseAds, nlohmann::json settings) {
    app_.reset();  // one Application at a time
    engine::AppOptions options;
    options.contentDir = content_.path();
    options.dataDir = data_.path();
    options.settings = {{"houseAds", {{"documentPassPhrase", kPassPhrase}, {"randomSeed", 7}}}};
    // The later merge wins: `houseAds` changes the defaults above, then `settings` can override
    // both. In a merge patch, a null value removes its key.
    options.settings["houseAds"].merge_patch(houseAds);
    options.settings.merge_patch(settings);
    app_ = std::make_unique<engine::Application>(options);
}

void HouseAdsTest::ShipDocument(const std::string& plainText) {
    content_.Write("streaming/Data.xml", Encipher(plainText));
}

std::string HouseAdsTest::ServeDocument(const std::string& path, const std::string& plainText) {
    server_.Serve(path, Encipher(plainText));
    return server_.Url(path);
}

// For "com.studio.one" the link ends in "/pictures/com.studio.one/com.studio.one.png". Cutting off
// the last part gives the download address, which is the path that ServePicture serves and
// PictureRequests counts.
std::string HouseAdsTest::LinkFor(const std::string& package) const {
    return server_.Url("/pictures/" + package) + "/" + package + ".png";
}

int HouseAdsTest::PictureRequests(const std::string& package) const { return server_.Requests("/pictures/" + package); }

std::string HouseAdsTest::ServePicture(const std::string& package, unsigned char red) {
    server_.Serve("/pictures/" + package, PictureBytes(red));
    return LinkFor(package);
}

// Has to match the name HQX_PictureCache::File builds, such as "com.studio.one#icon.png" in the
// data folder.
std::filesystem::path HouseAdsTest::CacheFile(const std::string& package, const std::string& key) const {
    return data_.path() / (package + key + ".png");
}

bool HouseAdsTest::StepUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // `done` is asked before the deadline, so a condition met by the last step still counts, and
    // one already met costs no frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        app_->Step(1.0 / 60.0);
        // Lets real time pass between frames, as the server's replies do not follow the
        // application's clock.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

void HouseAdsTest::RunSeconds(double seconds) { app_->RunFor(seconds); }

void HouseAdsTest::ReadDocuments() {
    engine::GameObject::Create("Reader")->AddComponent<game::HQX_ReaderXMLController>();
    app_->Step(1.0 / 60.0);  // its Start
    // The reader removes itself when it is done; an empty address leaves it in place.
    const bool ended = StepUntil([this] {
        return game::HQX_ReaderXMLController::instance->get() == nullptr || log_.Contains("QZ >> xml path is null");
    });
    // A fatal failure leaves just this method; the calling test goes on.
    ASSERT_TRUE(ended) << "the reader did not finish";
}

bool HouseAdsTest::MachineOffline() const {
    return engine::InternetReachability() == engine::NetworkReachability::NotReachable;
}

}  // namespace houseads_test
