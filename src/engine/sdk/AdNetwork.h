#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/sdk/AdNetworkSettings.h"
#include "engine/sdk/AdSlot.h"
#include "engine/sdk/TimerThread.h"

namespace engine::sdk {

// The simulated ad network behind the ad objects: it answers loads after each
// unit's latency with a fill or an error, presents full-screen ads with a
// countdown and a close button, keeps the banner views, and raises every
// callback on its own thread. Ad objects and the frame call it from the main
// thread, but an ad object may die on any thread.
class AdNetwork {
public:
    explicit AdNetwork(AdNetworkSettings settings);
    AdNetwork(const AdNetwork&) = delete;

    // The running application's network, created with its first use (main thread).
    static std::shared_ptr<AdNetwork> Current();

    const AdNetworkSettings& settings() const { return settings_; }

    // Completes on the network's thread after the start time, with the adapter map.
    void Initialize(std::function<void(const InitializationStatus&)> onComplete);

    std::shared_ptr<AdSlot> CreateSlot(AdFormat format, std::string unitId);
    void Load(const std::shared_ptr<AdSlot>& slot);
    // Full-screen formats: presents a loaded ad, or raises failed-to-show.
    void Show(const std::shared_ptr<AdSlot>& slot);
    void Destroy(const std::shared_ptr<AdSlot>& slot);

    // The frame's clock: raises what is due by `realtime`, then counts down the
    // shown ad by the real time that passed.
    void AdvanceTo(double realtime);

    // What is on the screen.
    struct FullScreenState {
        std::uint64_t adId;
        AdFormat format;
        double secondsLeft;
        bool closable;  // the countdown ended: the close button shows
    };
    std::optional<FullScreenState> fullScreen() const;
    struct BannerState {
        std::uint64_t adId;
        AdPosition position;
        AdSize size;
        bool loaded;
    };
    // Visible banners, oldest first (drawn in that order).
    std::vector<BannerState> visibleBanners() const;
    // Every load asked of the network, by unit id, in order.
    std::vector<std::string> loadRequests() const;
    // Each time a full-screen ad came on screen (true) or left it (false) since the last call, in order.
    std::vector<bool> TakeCoverChanges();

    // The player dismisses the shown ad (back key, or the close button once it shows).
    void CloseFullScreen();
    // A press at a screen point (pixels, origin top left): the close button, or
    // a click on a banner. True when an ad took the press.
    bool Tap(Vector2 point, Vector2 screenSize);

private:
    struct Presentation {
        std::shared_ptr<AdSlot> slot;
        double elapsed = 0.0;
        bool rewardRaised = false;
    };

    // Runs the slot's handler `which` with `args` on the network's thread, unless destroyed first.
    template <class Handler, class... Args>
    void Raise(const std::shared_ptr<AdSlot>& slot, Handler FullScreenAdEvents::*which, Args... args);
    void RaiseFailedToShow(const std::shared_ptr<AdSlot>& slot, const std::string& message);
    void RaiseReward(const std::shared_ptr<AdSlot>& slot);
    void Countdown(double realSeconds);
    void PayBannerImpressions();
    bool DrawFill(const std::string& unitId);
    std::optional<FullScreenState> FullScreenLocked() const;
    std::vector<BannerState> VisibleBannersLocked() const;
    void CloseLocked();
    void EndPresentationLocked();

    const AdNetworkSettings settings_;
    TimerThread thread_{"ad network"};
    mutable std::mutex mutex_;  // guards the generator, the counts, the request list and the ids
    std::mt19937 random_;
    std::map<std::string, size_t> loadCounts_;
    std::vector<std::string> loadRequests_;
    std::uint64_t nextId_ = 1;
    double lastClock_ = 0.0;  // main thread only
    // What is on the screen. Taken before any slot's mutex, never after.
    mutable std::mutex screenMutex_;
    std::optional<Presentation> shown_;
    std::vector<bool> coverChanges_;
    std::vector<std::weak_ptr<AdSlot>> banners_;
};

}  // namespace engine::sdk
