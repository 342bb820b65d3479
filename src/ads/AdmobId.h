#pragma once

#include <string>

#include "engine/core/SettingsReader.h"

namespace game {

// The ad network identifiers of one account: the application and every ad unit.
struct AdmobId {
    std::string ADMOB_APP_ID;
    std::string ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM, ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM,
        ADMOB_INTERTITIAL_AD_ID_LOW_ECPM;
    std::string ADMOB_VIDEO_AD_ID_HIGH_ECPM, ADMOB_VIDEO_AD_ID_MEDIUM_ECPM, ADMOB_VIDEO_AD_ID_LOW_ECPM;
    // The banner units keep the double underscore of the names the ad settings have always used.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    std::string ADMOB_BANNER_AD_ID_HIGH__ECPM, ADMOB_BANNER_AD_ID_MEDIUM__ECPM, ADMOB_BANNER_AD_ID_LOW__ECPM;
    std::string ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM, ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM,
        ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM;
    // NOLINTEND(bugprone-reserved-identifier)
    std::string ADMOB_REWARDED_AD_ID_High_ECPM, ADMOB_REWARDED_AD_ID_Medium_ECPM, ADMOB_REWARDED_AD_ID_Low_ECPM;
    std::string ADMOB_REWARDED_INTERSTITIAL_AD_ID;

    // The set under the field names in a settings object; absent names stay empty.
    static AdmobId From(const engine::SettingsReader& set);
};

// The settings' "ads" object: the publisher's units ("live") and the network's test units ("test").
struct AdmobSettings {
    bool enableTestAds = false;
    AdmobId live, test;

    static AdmobSettings From(const engine::SettingsReader& ads);
};

}  // namespace game
