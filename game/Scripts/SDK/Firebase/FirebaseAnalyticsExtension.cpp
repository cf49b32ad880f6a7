/*
 * Links and messaging reach this component by separate routes. The link listener is added in
 * Awake, whatever the dependency check begun in Start answers, while the token and message
 * listeners wait for that check to answer Available. Links pushed by the service and links passed
 * in directly both end in StoreQuery, which updates the static DeepLinkQuery. The event wrappers
 * go straight to the analytics service and don't look at dependencyStatus.
 */
#include "Scripts/SDK/Firebase/FirebaseAnalyticsExtension.h"

#include "Scripts/Utils/Cryptor.h"
#include "Scripts/Utils/LocalStorageUtils.h"
#include "Scripts/Utils/ServiceSettings.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

using namespace engine::sdk;

std::string FirebaseAnalyticsExtension::DeepLinkQuery;
std::string FirebaseAnalyticsExtension::CacheUsedQueryLink;

FirebaseAnalyticsExtension* FirebaseAnalyticsExtension::Instance() {
    // The cache is a weak handle, so once the component is destroyed this yields null and the
    // search below runs again instead of returning a dangling pointer.
    if (auto* cached = _Instance.get()) return cached;
    auto* found = engine::World::get().FindFirst<FirebaseAnalyticsExtension>();
    if (!found) found = engine::Object::Create("FirebaseAnalyticsExtension")->AddComponent<FirebaseAnalyticsExtension>();
    _Instance = engine::Weak<FirebaseAnalyticsExtension>(found);
    engine::Object::DontDestroyOnLoad(found->gameObject());
    return found;
}

std::string FirebaseAnalyticsExtension::KEY() { return ServiceSettings::Get(ServiceSettings::kLinkKey); }

void FirebaseAnalyticsExtension::HandleDeepLink(const std::string& url) { DeepLinkService::instance().receiveLink(url); }

void FirebaseAnalyticsExtension::Awake() {
    // The listener holds a weak handle because the service can outlive this component; a call that
    // arrives after destruction finds null and does nothing.
    engine::Weak<FirebaseAnalyticsExtension> self(this);
    linkSub_ = DeepLinkService::instance().addLinkReceived([self](const std::string& url) {
        if (auto* me = self.get()) me->OnLinkReceived(url);
    });
}

void FirebaseAnalyticsExtension::Start() {
    engine::Weak<FirebaseAnalyticsExtension> self(this);
    AnalyticsService::instance().checkAndFixDependencies([self](DependencyStatus status) {
        if (auto* me = self.get()) me->OnDependencies(status);
    });
    // Instance does this too, but a component placed in a scene may start before anyone calls
    // Instance, and it must survive a scene change as well.
    engine::Object::DontDestroyOnLoad(gameObject());
}

void FirebaseAnalyticsExtension::OnDestroy() {
    DeepLinkService::instance().removeLinkReceived(linkSub_);
    MessagingService::instance().removeTokenReceived(tokenSub_);
    MessagingService::instance().removeMessageReceived(messageSub_);
}

void FirebaseAnalyticsExtension::OnDependencies(DependencyStatus status) {
    dependencyStatus = status;
    // Any other status ends the setup here: collection isn't switched on by this component, no
    // messaging listener is added and no token is requested. The link listener from Awake keeps
    // working.
    if (status != DependencyStatus::Available) {
        engine::log::error(std::string("Could not resolve all analytics dependencies: ") + toString(status));
        return;
    }
    engine::log::info("Enabling data collection.");
    AnalyticsService::instance().setCollectionEnabled(true);
    engine::Weak<FirebaseAnalyticsExtension> self(this);
    auto& messaging = MessagingService::instance();
    // An id of 0 means not registered yet, so a repeated Available answer would not add a second
    // listener.
    if (!tokenSub_)
        tokenSub_ = messaging.addTokenReceived([self](const std::string& t) {
            if (auto* me = self.get()) me->OnTokenReceived(t);
        });
    if (!messageSub_)
        messageSub_ = messaging.addMessageReceived([self](const MessagingMessage& m) {
            if (auto* me = self.get()) me->OnMessageReceived(m);
        });
    // A token is requested only when none is stored; later changes arrive through OnTokenReceived,
    // which overwrites the stored one.
    if (LocalStorageUtils::GetFCMToken().empty()) {
        // This callback captures nothing and writes through a static call, so it may finish after
        // the component is gone.
        messaging.getTokenAsync([](TaskStatus st, const std::string& token, const std::string& error) {
            if (st != TaskStatus::Completed) {
                engine::log::error("Getting the messaging token failed: " + error);
                return;
            }
            LocalStorageUtils::SetFCMToken(token);
        });
    }
}

void FirebaseAnalyticsExtension::OnTokenReceived(const std::string& token) {
    engine::log::info("Received a messaging registration token");
    LocalStorageUtils::SetFCMToken(token);
}

void FirebaseAnalyticsExtension::OnMessageReceived(const MessagingMessage& message) {
    engine::log::info("Received a new message from: " + message.from);
    // Only the size of the payload is logged, not its bytes.
    engine::log::info("Received a new message: byte[] of " + std::to_string(message.rawData.size()) + " bytes");
}

void FirebaseAnalyticsExtension::OnLinkReceived(const std::string& url) {
    std::string query = queryOf(url);
    engine::log::info("Received dynamic link " + query + "   CacheUsedLink: " + CacheUsedQueryLink);
    StoreQuery(query);
}

void FirebaseAnalyticsExtension::StoreQuery(const std::string& query) {
    // With CacheUsedQueryLink at "level=3", a link carrying "level=3" leaves DeepLinkQuery as it
    // was, while "level=4" replaces it.
    if (CacheUsedQueryLink != query) DeepLinkQuery = query;
}

void FirebaseAnalyticsExtension::OnDeepLinkActive(const std::string& url) { StoreQuery(queryOf(url)); }
void FirebaseAnalyticsExtension::OnReceiveQueryLink(const std::string& currentLink) { StoreQuery(currentLink); }

void FirebaseAnalyticsExtension::ResetAnalyticsData() { AnalyticsService::instance().resetAnalyticsData(); }

void FirebaseAnalyticsExtension::LogEvent(const std::string& eventName) {
    engine::log::info("LogEvent " + eventName);
    AnalyticsService::instance().logEvent(eventName);
}

void FirebaseAnalyticsExtension::LogEventWithParam(const std::string& eventName, const std::string& paramName,
                                                   const std::string& paramValue) {
    AnalyticsService::instance().logEvent(eventName, {{paramName, paramValue}});
}

void FirebaseAnalyticsExtension::LogEventWithParams(const std::string& eventName,
                                                    const std::vector<std::string>& paramNames,
                                                    const std::vector<std::string>& paramValues) {
    // Checked before the loop because it indexes paramValues by the position of each name. Surplus
    // values are ignored: two names with three values send two parameters.
    if (paramValues.size() < paramNames.size()) {
        engine::log::error("LogEventWithParams: " + eventName + " has " + std::to_string(paramNames.size()) +
                           " parameter names but " + std::to_string(paramValues.size()) + " values; not sent");
        return;
    }
    std::vector<AnalyticsParameter> params;
    for (size_t i = 0; i < paramNames.size(); ++i) params.push_back({paramNames[i], paramValues[i]});
    AnalyticsService::instance().logEvent(eventName, params);
}

std::string FirebaseAnalyticsExtension::CreateDynamicLink(const std::string& query) {
    // Decrypts one setting into out and reports success. Failures surface as exceptions, which are
    // turned into false here so that the caller of CreateDynamicLink gets an empty string instead
    // of a throw.
    auto setting = [](const char* name, std::string& out) {
        try {
            out = Cryptor::Decrypt(ServiceSettings::Get(name), KEY());
            return true;
        } catch (const std::exception&) {
            engine::log::error(std::string("CreateDynamicLink: the ") + name + " setting can't be decrypted with link_key");
            return false;
        }
    };
    LinkComponents c;
    std::string address;
    // The || stops at the first setting that fails, so one call logs at most one of these errors,
    // and no link is requested with half-filled components.
    if (!setting(ServiceSettings::kLinkAddress, address) || !setting(ServiceSettings::kLinkDomainPrefix, c.domainUriPrefix) ||
        !setting(ServiceSettings::kLinkIosBundleId, c.iosBundleId))
        return "";
    // The "?" is added here, so query must come without it: "level=3" gives the address followed
    // by "?level=3".
    c.link = address + "?" + query;
    c.androidPackageName = kAndroidPackage;
    c.unguessablePath = true;
    std::string longLink = LinkBuilder::longLink(c);
    // The request runs on its own while the long link is returned below; its callback only logs a
    // cancelled or failed request and drops the short link.
    LinkBuilder::shortLinkAsync(c, [](TaskStatus st, const std::string&, const std::string& error) {
        if (st == TaskStatus::Cancelled) engine::log::error("GetShortLinkAsync was canceled.");
        else if (st == TaskStatus::Faulted) engine::log::error("GetShortLinkAsync encountered an error: " + error);
    });
    return longLink;
}
