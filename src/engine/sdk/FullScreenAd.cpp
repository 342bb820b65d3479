#include "engine/sdk/FullScreenAd.h"

#include "engine/sdk/AdNetwork.h"

namespace engine::sdk {

FullScreenAd::FullScreenAd(AdFormat format, std::string unitId) {
    auto network = AdNetwork::Current();
    network_ = network;
    slot_ = network->CreateSlot(format, std::move(unitId));
}

FullScreenAd::~FullScreenAd() { Destroy(); }

void FullScreenAd::SetEvents(FullScreenAdEvents events) { slot_->SwapEvents(events); }

void FullScreenAd::LoadAd(const AdRequest&) {
    if (auto network = network_.lock()) network->Load(slot_);
}

bool FullScreenAd::IsLoaded() const {
    std::lock_guard lock(slot_->mutex);
    return slot_->phase == AdSlot::Phase::Loaded;
}

void FullScreenAd::Destroy() {
    if (auto network = network_.lock()) network->Destroy(slot_);
}

void FullScreenAd::Present() {
    if (auto network = network_.lock()) network->Show(slot_);
}

void RewardedInterstitialAd::Load(std::string unitId, const AdRequest& request, LoadCallback done) {
    auto ad = std::make_shared<RewardedInterstitialAd>(std::move(unitId));
    // Until the answer its own handlers keep the ad alive; then they let go and
    // the ad passes to whoever keeps it.
    ad->SetEvents({.loaded =
                       [ad, done] {
                           ad->SetEvents({});
                           done(ad, std::nullopt);
                       },
                   .failedToLoad =
                       [ad, done](const AdError& error) {
                           ad->SetEvents({});
                           done(nullptr, error);
                       }});
    ad->LoadAd(request);
}

void RewardedInterstitialAd::Show(std::function<void(const Reward&)> onEarned) {
    {
        std::lock_guard lock(slot()->mutex);
        slot()->presentReward = std::move(onEarned);
    }
    Present();
}

}  // namespace engine::sdk
