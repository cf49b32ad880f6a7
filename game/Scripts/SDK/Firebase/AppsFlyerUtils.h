// Starts the attribution service and forwards in-app events and advertising revenue to it.
// The developer key and store id come from the settings (attribution_sdk_key,
// attribution_app_id, attribution_dev_mode) unless set on the object before it starts.
#pragma once
#include "Scripts/Utils/MonoSingleton.h"
#include "engine/sdk/attribution.h"

#include <optional>
#include <string>

class AppsFlyerUtils : public MonoSingleton<AppsFlyerUtils> {
public:
    using TextPairs = engine::sdk::TextPairs;

    AppsFlyerUtils();
    std::string sdkKey;    // attribution developer key (a secret: never logged)
    std::string appId;     // store application id, used outside Android
    bool isDevMode = false;

    static void LogEvents(const std::string& eventName, const std::optional<TextPairs>& values = std::nullopt);
    static void LogAdRevenue(const std::string& monetizationNetwork, engine::sdk::MediationNetwork mediationNetwork,
                             double eventRevenue, const std::string& revenueCurrency,
                             const TextPairs& additionalParameters);

protected:
    void SingletonStarted() override;
};
