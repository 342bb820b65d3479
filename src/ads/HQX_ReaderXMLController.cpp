#include "ads/HQX_ReaderXMLController.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "ads/HQX_AdIDs.h"
#include "ads/HQX_AdIcon_Loader.h"
#include "ads/HQX_Settings.h"
#include "ads/StringCipher.h"
#include "engine/core/Application.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/net/Download.h"
#include "engine/platform/Reachability.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HQX_ReaderXMLController, engine::Behaviour) {}

engine::Static<engine::Ref<HQX_ReaderXMLController>> HQX_ReaderXMLController::instance{};
engine::Static<bool> HQX_ReaderXMLController::startedThisRun{false};

namespace {

std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

// A remote document's address: the one the documents name, unless the settings replace it
// (a staging or test server).
std::string AddressOf(const std::string& named, const std::string HouseAdSettings::*overrideSetting) {
    const std::string replaced = HouseAdSettings::Current().*overrideSetting;
    return replaced.empty() ? named : replaced;
}

bool Online() { return engine::InternetReachability() != engine::NetworkReachability::NotReachable; }

}  // namespace

HQX_ReaderXMLController::HQX_ReaderXMLController() {
    if (engine::Application::exists()) encryption_password = HouseAdSettings::Current().documentPassPhrase;
}

void HQX_ReaderXMLController::Start() {
    if (startedThisRun) {
        Remove();
        return;
    }
    startedThisRun = true;
    instance = engine::Ref<HQX_ReaderXMLController>(this);
    engine::DontDestroyOnLoad(gameObject());
    is_Available_adscallerobj = false;
    HQX_AdIDs::icon_linkKey = "#icon";
    HQX_AdIDs::fullinters_linkKey = "%fulladd";
    type_xml = XMLType::local;
    xmlpath = (engine::Application::current().options().contentDir / "streaming" / "Data.xml").string();
    if (encryption_password.empty())
        engine::Debug::LogWarning("house ads: the setting houseAds.documentPassPhrase is empty");
    StartCoroutine(ReadStages());
}

engine::Routine HQX_ReaderXMLController::ReadStages() {
    // The shipped copy is a file of the content folder; documents are deciphered off the main thread.
    const engine::BackgroundJob<std::string> shipped([path = xmlpath, password = encryption_password] {
        return StringCipher::Decrypt(ReadTextFile(path), password);
    });
    co_await shipped.Done();
    try {
        ReadDocument(shipped.result());
    } catch (const std::exception& error) {
        engine::Debug::Log(std::string("ex-") + error.what());
        HQX_AdIDs::is_ParsingDone = false;
        Remove();
        co_return;
    }
    while (const std::optional<std::string> next = NextStage()) {
        if (next->empty()) {
            engine::Debug::Log("QZ >> xml path is null");
            co_return;
        }
        xmlpath = *next;
        const engine::net::Download download = engine::net::Download::Get(xmlpath);
        co_await download.Done();
        if (!download.result().ok) {
            engine::Debug::Log("QZ >> filenotfound");
            Remove();
            co_return;
        }
        const engine::BackgroundJob<std::string> deciphered(
            [text = download.result().text(), password = encryption_password] {
                return StringCipher::Decrypt(text, password);
            });
        co_await deciphered.Done();
        try {
            ReadDocument(deciphered.result());
        } catch (const std::exception& error) {
            engine::Debug::Log(std::string("ex-") + error.what());
            HQX_AdIDs::is_ParsingDone = false;
            Remove();
            co_return;
        }
    }
}

std::optional<std::string> HQX_ReaderXMLController::NextStage() {
    if (!Online()) {
        HQX_AdIDs::is_ParsingDone = false;
        Remove();
        return std::nullopt;
    }
    switch (type_xml) {
        case XMLType::local:
            type_xml = XMLType::Acount;
            engine::Debug::Log("QZ >> localcomplete");
            return AddressOf(Account_UR, &HouseAdSettings::accountDocument);
        case XMLType::Acount:
            type_xml = XMLType::Global;
            engine::Debug::Log("QZ >> Accountcomplete");
            return AddressOf(Game_UR, &HouseAdSettings::gameDocument);
        case XMLType::Global: break;
    }
    HQX_AdIDs::is_ParsingDone = true;
    if (!is_Available_adscallerobj) {
        engine::Debug::Log("QZ >> globalcomplete");
        is_Available_adscallerobj = true;
    }
    if (HQX_AdIDs::checkAdIcon || !HQX_AdIDs::Ads_Purchase) {
        engine::Debug::Log("adiconloader");
        StartIconLoader();
    }
    Remove();
    return std::nullopt;
}

void HQX_ReaderXMLController::StartIconLoader() {
    engine::GameObject::Create("HQX_AdIcon_Loader")->AddComponent<HQX_AdIcon_Loader>();
}

void HQX_ReaderXMLController::Remove() { engine::Destroy(gameObject()); }

}  // namespace game
