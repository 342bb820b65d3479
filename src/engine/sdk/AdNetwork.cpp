#include "engine/sdk/AdNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/sdk/AdLayout.h"
#include "engine/sdk/AdNetworkSystem.h"

namespace engine::sdk {

namespace {
// What one impression earns, in millionths of a dollar.
constexpr std::int64_t kImpressionMicros = 1500;
}  // namespace

AdNetwork::AdNetwork(AdNetworkSettings settings) : settings_(std::move(settings)), random_(settings_.seed) {}

std::shared_ptr<AdNetwork> AdNetwork::Current() { return AdNetworkSystem::Of(Application::current()).network(); }

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    thread_.Schedule(settings_.startSeconds, [status = settings_.adapters, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(status);
    });
}

std::shared_ptr<AdSlot> AdNetwork::CreateSlot(AdFormat format, std::string unitId) {
    std::shared_ptr<AdSlot> slot;
    {
        std::lock_guard lock(mutex_);
        slot = std::make_shared<AdSlot>(format, std::move(unitId), nextId_++);
    }
    if (format == AdFormat::Banner) {
        std::lock_guard lock(screenMutex_);
        std::erase_if(banners_, [](const auto& b) { return b.expired(); });
        banners_.push_back(slot);
    }
    return slot;
}

bool AdNetwork::DrawFill(const std::string& unitId) {
    std::lock_guard lock(mutex_);
    loadRequests_.push_back(unitId);
    const auto& fills = settings_.unit(unitId).fills;
    const double rate = fills[std::min(loadCounts_[unitId]++, fills.size() - 1)];
    if (rate >= 1.0) return true;
    if (rate <= 0.0) return false;
    // mt19937 is the same sequence everywhere, so a seed names one run.
    return static_cast<double>(random_()) / 4294967296.0 < rate;
}

void AdNetwork::Load(const std::shared_ptr<AdSlot>& slot) {
    const bool fill = DrawFill(slot->unitId);
    const UnitBehaviour& unit = settings_.unit(slot->unitId);
    std::uint64_t serial;
    {
        std::lock_guard lock(slot->mutex);
        if (slot->destroyed || slot->phase == AdSlot::Phase::Showing) return;
        slot->phase = AdSlot::Phase::Loading;
        slot->impressionPaid = false;
        serial = ++slot->loadSerial;
    }
    thread_.Schedule(unit.latency, [slot, serial, fill, error = unit.error] {
        std::function<void()> loaded;
        std::function<void(const AdError&)> failed;
        {
            std::lock_guard lock(slot->mutex);
            if (slot->destroyed || slot->loadSerial != serial) return;
            slot->phase = fill ? AdSlot::Phase::Loaded : AdSlot::Phase::Empty;
            if (fill)
                loaded = slot->events.loaded;
            else
                failed = slot->events.failedToLoad;
        }
        if (loaded) loaded();
        if (failed) failed(error);
    });
}

template <class Handler, class... Args>
void AdNetwork::Raise(const std::shared_ptr<AdSlot>& slot, Handler FullScreenAdEvents::*which, Args... args) {
    thread_.Schedule(0.0, [slot, which, args...] {
        Handler handler;
        {
            std::lock_guard lock(slot->mutex);
            if (slot->destroyed) return;
            handler = slot->events.*which;
        }
        if (handler) handler(args...);
    });
}

void AdNetwork::RaiseFailedToShow(const std::shared_ptr<AdSlot>& slot, const std::string& message) {
    Raise(slot, &FullScreenAdEvents::failedToShow, AdError{0, "com.google.android.gms.ads", message});
}

void AdNetwork::Show(const std::shared_ptr<AdSlot>& slot) {
    std::lock_guard screen(screenMutex_);
    {
        std::lock_guard lock(slot->mutex);
        if (slot->destroyed) return;
        if (slot->phase != AdSlot::Phase::Loaded) {
            RaiseFailedToShow(slot, "The ad is not ready to be shown.");
            return;
        }
        if (shown_) {
            RaiseFailedToShow(slot, "Another ad is being shown.");
            return;
        }
        if (settings_.unit(slot->unitId).failShow) {
            slot->phase = AdSlot::Phase::Used;
            RaiseFailedToShow(slot, "The ad can not be shown.");
            return;
        }
        slot->phase = AdSlot::Phase::Showing;
    }
    shown_ = Presentation{slot};
    coverChanges_.push_back(true);
    Raise(slot, &FullScreenAdEvents::opening);
    Raise(slot, &FullScreenAdEvents::paid, AdValue{kImpressionMicros});
}

void AdNetwork::Destroy(const std::shared_ptr<AdSlot>& slot) {
    // Handlers die outside the lock: they may hold the last reference to an ad.
    FullScreenAdEvents dropped;
    std::function<void(const Reward&)> droppedReward;
    {
        std::lock_guard lock(slot->mutex);
        slot->destroyed = true;
        dropped = std::exchange(slot->events, {});
        droppedReward = std::exchange(slot->presentReward, nullptr);
    }
    std::lock_guard screen(screenMutex_);
    if (shown_ && shown_->slot == slot) EndPresentationLocked();
}

void AdNetwork::EndPresentationLocked() {
    shown_.reset();
    coverChanges_.push_back(false);
}

std::vector<bool> AdNetwork::TakeCoverChanges() {
    std::lock_guard screen(screenMutex_);
    return std::exchange(coverChanges_, {});
}

void AdNetwork::AdvanceTo(double realtime) {
    thread_.AdvanceTo(realtime);
    Countdown(realtime - lastClock_);
    lastClock_ = realtime;
    PayBannerImpressions();
}

void AdNetwork::RaiseReward(const std::shared_ptr<AdSlot>& slot) {
    const Reward reward = settings_.reward;
    thread_.Schedule(0.0, [slot, reward] {
        std::function<void(const Reward&)> earned, presentReward;
        {
            std::lock_guard lock(slot->mutex);
            if (slot->destroyed) return;
            earned = slot->events.earnedReward;
            presentReward = slot->presentReward;
        }
        if (earned) earned(reward);
        if (presentReward) presentReward(reward);
    });
}

void AdNetwork::Countdown(double realSeconds) {
    std::lock_guard screen(screenMutex_);
    if (!shown_) return;
    shown_->elapsed += realSeconds;
    const bool pays = shown_->slot->format != AdFormat::Interstitial;
    if (pays && !shown_->rewardRaised && shown_->elapsed >= settings_.adSeconds) {
        shown_->rewardRaised = true;
        RaiseReward(shown_->slot);
    }
}

void AdNetwork::PayBannerImpressions() {
    std::lock_guard screen(screenMutex_);
    for (const auto& weak : banners_) {
        auto slot = weak.lock();
        if (!slot) continue;
        bool pay = false;
        {
            std::lock_guard lock(slot->mutex);
            pay = !slot->destroyed && slot->visible && slot->phase == AdSlot::Phase::Loaded && !slot->impressionPaid;
            if (pay) slot->impressionPaid = true;
        }
        if (pay) Raise(slot, &FullScreenAdEvents::paid, AdValue{kImpressionMicros});
    }
}

std::optional<AdNetwork::FullScreenState> AdNetwork::fullScreen() const {
    std::lock_guard screen(screenMutex_);
    return FullScreenLocked();
}

std::optional<AdNetwork::FullScreenState> AdNetwork::FullScreenLocked() const {
    if (!shown_) return std::nullopt;
    const double left = std::max(0.0, settings_.adSeconds - shown_->elapsed);
    return FullScreenState{shown_->slot->id, shown_->slot->format, left, left <= 0.0};
}

std::vector<AdNetwork::BannerState> AdNetwork::visibleBanners() const {
    std::lock_guard screen(screenMutex_);
    return VisibleBannersLocked();
}

std::vector<AdNetwork::BannerState> AdNetwork::VisibleBannersLocked() const {
    std::vector<BannerState> out;
    for (const auto& weak : banners_) {
        auto slot = weak.lock();
        if (!slot) continue;
        std::lock_guard lock(slot->mutex);
        if (!slot->destroyed && slot->visible)
            out.push_back({slot->id, slot->position, slot->size, slot->phase == AdSlot::Phase::Loaded});
    }
    return out;
}

std::vector<std::string> AdNetwork::loadRequests() const {
    std::lock_guard lock(mutex_);
    return loadRequests_;
}

void AdNetwork::CloseFullScreen() {
    std::lock_guard screen(screenMutex_);
    CloseLocked();
}

void AdNetwork::CloseLocked() {
    if (!shown_) return;
    auto slot = std::move(shown_->slot);
    EndPresentationLocked();
    {
        std::lock_guard lock(slot->mutex);
        slot->phase = AdSlot::Phase::Used;
    }
    Raise(slot, &FullScreenAdEvents::closed);
}

bool AdNetwork::Tap(Vector2 point, Vector2 screenSize) {
    std::lock_guard screen(screenMutex_);
    if (shown_) {
        if (FullScreenLocked()->closable && AdLayout::CloseButton(screenSize).Contains(point)) CloseLocked();
        return true;  // a full-screen ad takes every press
    }
    const auto banners = VisibleBannersLocked();
    for (auto it = banners.rbegin(); it != banners.rend(); ++it) {
        if (!AdLayout::Banner(it->size, it->position, screenSize).Contains(point)) continue;
        for (const auto& weak : banners_)
            if (auto slot = weak.lock(); slot && slot->id == it->adId) {
                // The click opens the advertiser's page; the player comes straight back.
                Raise(slot, &FullScreenAdEvents::opening);
                Raise(slot, &FullScreenAdEvents::closed);
            }
        return true;
    }
    return false;
}

}  // namespace engine::sdk
