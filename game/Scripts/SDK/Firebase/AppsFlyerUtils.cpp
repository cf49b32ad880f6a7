/*
 * Runs the attribution service through a singleton: the constructor reads the settings,
 * SingletonStarted hands them over, and the two static log methods call the service directly
 * without needing the instance.
 */
#include "Scripts/SDK/Firebase/AppsFlyerUtils.h"

#include "Scripts/Utils/RvUtils.h"
#include "Scripts/Utils/ServiceSettings.h"

using engine::sdk::AttributionService;

// Only the exact text "true" turns development mode on; "True" or "1" leaves it off.
AppsFlyerUtils::AppsFlyerUtils()
    : sdkKey(ServiceSettings::Get(ServiceSettings::kAttributionSdkKey)),
      appId(ServiceSettings::Get(ServiceSettings::kAttributionAppId)),
      isDevMode(ServiceSettings::Get(ServiceSettings::kAttributionDevMode) == "true") {}

void AppsFlyerUtils::SingletonStarted() {
    auto& service = AttributionService::instance();
    service.setDebug(isDevMode);
    // The fields are read here rather than in the constructor, so values set in between take
    // effect. On Android the store id is passed as empty text.
    service.init(sdkKey, RvUtils::IsAndroid() ? std::string() : appId);
    service.start();
}

void AppsFlyerUtils::LogEvents(const std::string& eventName, const std::optional<TextPairs>& values) {
    AttributionService::instance().logEvent(eventName, values ? *values : TextPairs{});
}

void AppsFlyerUtils::LogAdRevenue(const std::string& monetizationNetwork, engine::sdk::MediationNetwork mediationNetwork,
                                  double eventRevenue, const std::string& revenueCurrency,
                                  const TextPairs& additionalParameters) {
    AttributionService::instance().logAdRevenue(monetizationNetwork, mediationNetwork, eventRevenue, revenueCurrency,
                                                additionalParameters);
}
