#include "Scripts/SDK/Ads/AdmobAds.h"
#include "Scripts/SDK/Ads/AdsManager.h"
#include "Scripts/SDK/Ads/MaxAds.h"

// Unit identifiers are the simulated networks' own; a store build would set real ones here.
engine::Template AdsManager::DefaultTemplate() {
    return {"AdsManager", [](engine::Object& root) {
        // The networks' ad events go to analytics, where the dashboards (and testers) read them.
        root.AddComponent<AdsManager>()->loggerType = LoggerType::Firebase;
        auto* direct = engine::Object::Create("AdmobAds", &root)->AddComponent<AdmobAds>();
        direct->intersAdUnit = AdsUnitInfo(true, "direct-interstitial", "direct-interstitial-ios");
        direct->rewardAdUnit = AdsUnitInfo(true, "direct-rewarded", "direct-rewarded-ios");
        direct->isAutoRequestAdOpenApp = true;
        direct->isAutoShowWhenChangeToForeground = true;
        auto* mediation = engine::Object::Create("MaxAds", &root)->AddComponent<MaxAds>();
        mediation->bannerAdUnit = AdsUnitInfo(true, "mediation-banner", "mediation-banner-ios");
        mediation->mRecBannerAdUnit = AdsUnitInfo(true, "mediation-mrec", "mediation-mrec-ios");
        mediation->intersAdUnit = AdsUnitInfo(true, "mediation-interstitial", "mediation-interstitial-ios");
        mediation->rewardAdUnit = AdsUnitInfo(true, "mediation-rewarded", "mediation-rewarded-ios");
        // One app-open ad on each return is plenty: the direct network's, with its cool-down.
        mediation->appOpenApp.aoaUnit = AdsUnitInfo(false, "mediation-app-open", "mediation-app-open-ios");
        mediation->isLoadBannerAfterStart = true;
    }};
}
