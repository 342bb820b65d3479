#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ReflectionBuilder.h"

namespace engine::sdk {

// Where a banner sits on the screen.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

// A banner's size in density-independent pixels; full-width kinds take the
// width (and the smart banner its height) from the screen when drawn.
struct AdSize {
    enum class Kind { Fixed, AnchoredAdaptive, Smart };
    Kind kind = Kind::Fixed;
    int width = 320;
    int height = 50;

    static AdSize Banner() { return {Kind::Fixed, 320, 50}; }
    static AdSize MediumRectangle() { return {Kind::Fixed, 300, 250}; }
    static AdSize AnchoredAdaptive() { return {Kind::AnchoredAdaptive, 0, 50}; }
    static AdSize SmartBanner() { return {Kind::Smart, 0, 0}; }
};

// Targeting of one load; the game sends empty ones.
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

struct AdError {
    int code = 0;
    std::string domain = "com.google.android.gms.ads";
    std::string message;
    // "Code: 3, Message: No fill., Domain: com.google.android.gms.ads"
    std::string ToString() const;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

// The revenue of an impression.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

// Callbacks of a full-screen ad, all raised on the network's own thread. A
// rewarded interstitial uses failedToShow, opening and closed for its
// failed-to-present, presented and dismissed notices.
struct FullScreenAdEvents {
    std::function<void()> loaded = nullptr;
    std::function<void(const AdError&)> failedToLoad = nullptr;
    std::function<void()> opening = nullptr;
    std::function<void()> closed = nullptr;
    std::function<void(const AdError&)> failedToShow = nullptr;
    std::function<void(const Reward&)> earnedReward = nullptr;
    std::function<void(const AdValue&)> paid = nullptr;
};

// Callbacks of a banner view, raised on the network's own thread.
struct BannerEvents {
    std::function<void()> loaded = nullptr;
    std::function<void(const AdError&)> failedToLoad = nullptr;
    std::function<void()> opening = nullptr;
    std::function<void()> closed = nullptr;
    std::function<void(const AdValue&)> paid = nullptr;
};

struct AdapterStatus {
    enum class State { NotReady = 0, Ready = 1 };
    State state = State::NotReady;
    std::string description;
    int latencyMillis = 0;
};

// What the network reports once it has started: adapter class name → status.
struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;
};

}  // namespace engine::sdk

namespace engine {
template <>
struct EnumNames<sdk::AdPosition> {
    static constexpr std::array values{std::pair{"Top", sdk::AdPosition::Top},
                                       std::pair{"Bottom", sdk::AdPosition::Bottom},
                                       std::pair{"TopLeft", sdk::AdPosition::TopLeft},
                                       std::pair{"TopRight", sdk::AdPosition::TopRight},
                                       std::pair{"BottomLeft", sdk::AdPosition::BottomLeft},
                                       std::pair{"BottomRight", sdk::AdPosition::BottomRight},
                                       std::pair{"Center", sdk::AdPosition::Center}};
};
}  // namespace engine
