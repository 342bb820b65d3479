#include "ads/AdmobId.h"

#include <utility>

namespace game {

AdmobId AdmobId::From(const engine::SettingsReader& set) {
    AdmobId id;
    const std::pair<const char*, std::string AdmobId::*> fields[] = {
        {"ADMOB_APP_ID", &AdmobId::ADMOB_APP_ID},
        {"ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM", &AdmobId::ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM},
        {"ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM", &AdmobId::ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM},
        {"ADMOB_INTERTITIAL_AD_ID_LOW_ECPM", &AdmobId::ADMOB_INTERTITIAL_AD_ID_LOW_ECPM},
        {"ADMOB_VIDEO_AD_ID_HIGH_ECPM", &AdmobId::ADMOB_VIDEO_AD_ID_HIGH_ECPM},
        {"ADMOB_VIDEO_AD_ID_MEDIUM_ECPM", &AdmobId::ADMOB_VIDEO_AD_ID_MEDIUM_ECPM},
        {"ADMOB_VIDEO_AD_ID_LOW_ECPM", &AdmobId::ADMOB_VIDEO_AD_ID_LOW_ECPM},
        {"ADMOB_BANNER_AD_ID_HIGH__ECPM", &AdmobId::ADMOB_BANNER_AD_ID_HIGH__ECPM},
        {"ADMOB_BANNER_AD_ID_MEDIUM__ECPM", &AdmobId::ADMOB_BANNER_AD_ID_MEDIUM__ECPM},
        {"ADMOB_BANNER_AD_ID_LOW__ECPM", &AdmobId::ADMOB_BANNER_AD_ID_LOW__ECPM},
        {"ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM", &AdmobId::ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM},
        {"ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM", &AdmobId::ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM},
        {"ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM", &AdmobId::ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM},
        {"ADMOB_REWARDED_AD_ID_High_ECPM", &AdmobId::ADMOB_REWARDED_AD_ID_High_ECPM},
        {"ADMOB_REWARDED_AD_ID_Medium_ECPM", &AdmobId::ADMOB_REWARDED_AD_ID_Medium_ECPM},
        {"ADMOB_REWARDED_AD_ID_Low_ECPM", &AdmobId::ADMOB_REWARDED_AD_ID_Low_ECPM},
        {"ADMOB_REWARDED_INTERSTITIAL_AD_ID", &AdmobId::ADMOB_REWARDED_INTERSTITIAL_AD_ID},
    };
    for (const auto& [name, field] : fields) id.*field = set.Text(name, "");
    set.RejectUnknownKeys();
    return id;
}

AdmobSettings AdmobSettings::From(const engine::SettingsReader& ads) {
    AdmobSettings out;
    out.enableTestAds = ads.Bool("enableTestAds", out.enableTestAds);
    out.live = AdmobId::From(ads.Object("live"));
    out.test = AdmobId::From(ads.Object("test"));
    ads.RejectUnknownKeys();
    return out;
}

}  // namespace game
