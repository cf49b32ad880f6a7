// Messaging, deep links and direct analytics wrappers, apart from the game's analytics sink.
// It runs its own dependency check, registers for messaging tokens and messages, keeps the
// registration token in encrypted storage (the token itself is never logged), remembers the
// query of the last deep link, and builds deep links from the encrypted link settings.
#pragma once
#include "engine/core/life.h"
#include "engine/core/object.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/messaging.h"

#include <string>
#include <vector>

class FirebaseAnalyticsExtension : public engine::Component {
public:
    static FirebaseAnalyticsExtension* Instance();   // cached, else found, else created; kept across scenes

    // Key text of the encrypted link settings (the "link_key" setting).
    static std::string KEY();
    static constexpr const char* kAndroidPackage = "mor.tavel.brindleplay";

    engine::sdk::DependencyStatus dependencyStatus = engine::sdk::DependencyStatus::UnavailableOther;
    static std::string DeepLinkQuery;        // query of the last received deep link, without "?"
    static std::string CacheUsedQueryLink;   // a consumed query; an equal one is not stored again

    // The app hands over a link it was opened with (--deep-link URL). The link reaches this
    // component through the deep-link service, also if the component starts later.
    static void HandleDeepLink(const std::string& url);

    void OnDeepLinkActive(const std::string& url);
    void OnReceiveQueryLink(const std::string& currentLink);
    void ResetAnalyticsData();
    void LogEvent(const std::string& eventName);
    void LogEventWithParam(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    void LogEventWithParams(const std::string& eventName, const std::vector<std::string>& paramNames,
                            const std::vector<std::string>& paramValues);
    // The long link for query; a short link is requested as well but not returned.
    // "" (and an error line naming the setting) when a link setting can't be decrypted.
    static std::string CreateDynamicLink(const std::string& query);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDependencies(engine::sdk::DependencyStatus status);
    void OnLinkReceived(const std::string& url);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::sdk::MessagingMessage& message);
    static void StoreQuery(const std::string& query);

    static inline engine::Weak<FirebaseAnalyticsExtension> _Instance;
    int linkSub_ = 0, tokenSub_ = 0, messageSub_ = 0;
};
