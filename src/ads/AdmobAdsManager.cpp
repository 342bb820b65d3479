#include "ads/AdmobAdsManager.h"

#include "ads/AdmobFormats.h"
#include "ads/AdmobGA_Helper.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Settings.h"
#include "engine/sdk/DeviceInfo.h"
#include "engine/sdk/GameAnalytics.h"
#include "engine/sdk/MobileAds.h"

namespace game {

using engine::Static;
using engine::sdk::DeviceInfo;

Static<bool> AdmobAdsManager::Interstitial_High{true}, AdmobAdsManager::Interstitial_Medium{false},
    AdmobAdsManager::Interstitial_Low{false};
Static<bool> AdmobAdsManager::Video_High_Ecpm{true}, AdmobAdsManager::Video_Medium_Ecpm{false},
    AdmobAdsManager::Video_Low_Ecpm{false};
Static<bool> AdmobAdsManager::RewardVideo_High_ECPM{true}, AdmobAdsManager::RewardVideo_Medium_Ecpm{false},
    AdmobAdsManager::RewardVideo_Low_Ecpm{false};
Static<MediumECPM> AdmobAdsManager::mediumECPM;
Static<LowECPM> AdmobAdsManager::lowEcpm;
Static<VideoMediumECPM> AdmobAdsManager::videomediumEcpm;
Static<VideoLowECPM> AdmobAdsManager::videoLowEcpm;
Static<RewardVideoMediumEcpm> AdmobAdsManager::RewardVideoMediumECPM;
Static<RewardVideoLowEcpm> AdmobAdsManager::RewardVideoLowECPM;

Static<bool> AdmobAdsManager::SmallBanner_High_Ecpm{true}, AdmobAdsManager::SmallBanner_Medium_Ecpm{false},
    AdmobAdsManager::SmallBanner_LowEcpm{false};
Static<bool> AdmobAdsManager::smallAdaptiveBanner_High_Ecpm{true},
    AdmobAdsManager::SmallAdaptiveBanner_Medium_Ecpm{false}, AdmobAdsManager::SmallAdaptiveBanner_Low_Ecpm{false};
Static<bool> AdmobAdsManager::SmallSmartBanner_High_Ecpm{true}, AdmobAdsManager::SmallSmartBanner_Medium_Ecpm{false},
    AdmobAdsManager::SmallSmartBanner_Low_Ecpm{false};
Static<bool> AdmobAdsManager::MediumBanner_High_Ecpm{true}, AdmobAdsManager::MediumBanner_Medium_Ecpm{false},
    AdmobAdsManager::MediumBanner_Low_Ecpm{false};
Static<LoadOperationList> AdmobAdsManager::SmallBannerMediumECPM, AdmobAdsManager::SmallBannerLowEcpm;
Static<LoadOperationList> AdmobAdsManager::SmallAdaptivebannerMediumEcpm, AdmobAdsManager::SmallAdaptivebannerLowEcpm;
Static<LoadOperationList> AdmobAdsManager::SmallsmartBannermediumEcpm, AdmobAdsManager::SmallsmartBannerLowEcpm;
Static<LoadOperationList> AdmobAdsManager::MediumbannerMediumEcpm, AdmobAdsManager::MediumbannerLowEcpm;
Static<bool> AdmobAdsManager::isSmallBannerLoaded{false}, AdmobAdsManager::isMediumBannerLoaded{false};

Static<MediationHandler::RewardUserDelegate> AdmobAdsManager::NotifyReward;
Static<engine::Ref<AdmobAdsManager>> AdmobAdsManager::instance_{nullptr};

ENGINE_REGISTER_COMPONENT(AdmobAdsManager, MediationHandler) {
    t.method("LoadSmallSmartBanner", &AdmobAdsManager::LoadSmallSmartBanner);
    t.method("ShowRewardedVideoBtnEvent", &AdmobAdsManager::ShowRewardedVideoBtnEvent);
}

namespace {
constexpr int kLowMemoryMegabytes = 1024;
}  // namespace

AdmobAdsManager::AdmobAdsManager() : self_(this) {}
AdmobAdsManager::~AdmobAdsManager() = default;

bool AdmobAdsManager::Online() {
    return DeviceInfo::internetReachability() != engine::sdk::NetworkReachability::NotReachable;
}

LoadOperation AdmobAdsManager::LoadOperationOf(const char* method) {
    return {engine::Ref<engine::Component>(this), method};
}

void AdmobAdsManager::Awake() {
    if (instance_.get() && instance_.get().get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_ = self_;
    DeviceInfo::SetSleepTimeout(engine::sdk::SleepTimeout::NeverSleep);
    engine::DontDestroyOnLoad(gameObject());

    const AdmobSettings ads =
        AdmobSettings::From(engine::SettingsOf(engine::Application::current().options().settings).Object("ads"));
    enableTestAds = ads.enableTestAds;
    AndroidAdmob_ID = ads.live;
    TestAdmob_ID = ads.test;
    ADMOB_ID = enableTestAds ? TestAdmob_ID : AndroidAdmob_ID;

    if (DeviceInfo::systemMemorySize() <= kLowMemoryMegabytes) {
        engine::Debug::Log("QZ >> System Memory is less than or equal to 1024, Not Showing Ads");
        adsStatus = AdType::NOAds;
    } else {
        engine::Debug::Log("QZ >> System Memory is greater than 1024, Showing Ads");
        adsStatus = AdType::Ads;
    }
    engine::sdk::GameAnalytics::Initialize();
}

void AdmobAdsManager::Start() {
    if (instance_.get().get() != this) return;  // a second manager, on its way out
    AdmobGA_Helper::GA_Log(AdmobGAEvents::Initializing);
    // The network completes on its own thread; the game's state is touched on the main thread only.
    engine::sdk::MobileAds::Initialize([self = self_](const engine::sdk::InitializationStatus& status) {
        engine::sdk::MobileAdsEventExecutor::ExecuteInUpdate([self, status] {
            if (AdmobAdsManager* manager = self.get()) manager->OnInitializationComplete(status);
        });
    });
}

void AdmobAdsManager::OnInitializationComplete(const engine::sdk::InitializationStatus& status) {
    engine::Debug::Log("QZ >> Admob:Initialized");
    AdmobGA_Helper::GA_Log(AdmobGAEvents::Initialized);
    for (const auto& [className, adapter] : status.adapters) {
        if (adapter.state == engine::sdk::AdapterStatus::State::NotReady) {
            engine::Debug::Logf("QZ >> Adapter: {} not ready.Name={}", adapter.description, className);
            AdmobGA_Helper::GA_Log(AdmobGAEvents::AdaptersNotInitialized);
        } else {
            engine::Debug::Logf("QZ >> Adapter: {} is initialized.", className);
            if (className.find("ExampleClass") != std::string::npos ||
                className.find("MobileAds") != std::string::npos) {
                isAdmobInitialized = true;
                isAdmobBannerInitialized = true;
            }
        }
    }
    CreateFullScreenAds();
    LoadRewardedVideo();
    LoadSmallBanner();
    LoadMediumBanner();
    LoadInterstitial();
}

void AdmobAdsManager::CreateFullScreenAds() {
    for (const InterstitialFormat* format : {&InterstitialTiers(), &VideoTiers()})
        for (size_t t = 0; t < 3; ++t)
            this->*format->ads[t] = std::make_unique<engine::sdk::InterstitialAd>(ADMOB_ID.*format->units[t]);
    for (AdTier tier : {AdTier::High, AdTier::Medium, AdTier::Low})
        RewardedAdOf(tier) = std::make_unique<engine::sdk::RewardedAd>(ADMOB_ID.*ByTier(RewardedUnits(), tier));
}

void AdmobAdsManager::ShowRewardedVideoBtnEvent() { ShowRewardedVideo(&AdmobAdsManager::EventGiveReward); }

void AdmobAdsManager::EventGiveReward() { engine::Debug::Log("Reward Successfully Given!"); }

}  // namespace game
