/*
 * Checks how deep links, registration tokens and incoming messages reach
 * FirebaseAnalyticsExtension, and how it builds links to share. What a test delivers is handled
 * when frames run; the component then keeps the query in a static field or the token in encrypted
 * prefs. The tests therefore deliver something, run frames, and look at the stored value and the
 * captured log. The static fields outlive the component, so the fixture clears them before each
 * test.
 */
#include "services_fixture.h"

#include "Scripts/SDK/Firebase/FirebaseAnalyticsExtension.h"
#include "Scripts/Utils/Cryptor.h"
#include "Scripts/Utils/LocalStorageUtils.h"

using engine::sdk::MessagingService;

class MessagingTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        FirebaseAnalyticsExtension::DeepLinkQuery.clear();
        FirebaseAnalyticsExtension::CacheUsedQueryLink.clear();
    }
};

TEST_F(MessagingTest, DeepLinkGivenAtLaunchIsStoredOnce) {
    engine::LogCapture cap;
    // The app passes the link before the component exists; it waits for the listener.
    FirebaseAnalyticsExtension::HandleDeepLink("https://tidyhands.example/play?level=4&ref=share#top");
    FirebaseAnalyticsExtension* ext = FirebaseAnalyticsExtension::Instance();
    ASSERT_NE(ext, nullptr);
    // A second call must give the same component. The single log line counted below relies on one
    // listener.
    EXPECT_EQ(FirebaseAnalyticsExtension::Instance(), ext);
    frames(3);
    // Only the part between "?" and "#" is kept; the path and the fragment "top" are cut off.
    EXPECT_EQ(FirebaseAnalyticsExtension::DeepLinkQuery, "level=4&ref=share");
    EXPECT_EQ(cap.count("Received dynamic link level=4&ref=share   CacheUsedLink: "), 1);

    // A consumed query is not stored again; outside junk is refused before it gets anywhere.
    FirebaseAnalyticsExtension::CacheUsedQueryLink = "level=5";
    // Equal to the used query above, so it is logged, which brings the count to 2, but
    // DeepLinkQuery keeps its earlier value.
    FirebaseAnalyticsExtension::HandleDeepLink("https://tidyhands.example/play?level=5");
    // A line break in one link and a query of 5000 characters in the next: these two give the two
    // "ignored" lines.
    FirebaseAnalyticsExtension::HandleDeepLink(std::string("https://x/?a=\n1"));
    FirebaseAnalyticsExtension::HandleDeepLink("https://x/?" + std::string(5000, 'a'));
    frames(1);
    EXPECT_EQ(FirebaseAnalyticsExtension::DeepLinkQuery, "level=4&ref=share");
    EXPECT_EQ(cap.count("Received dynamic link"), 2);
    EXPECT_EQ(cap.count("DEEPLINK: ignored"), 2);
}

TEST_F(MessagingTest, TokenIsStoredEncryptedAndNeverLogged) {
    engine::LogCapture cap;
    FirebaseAnalyticsExtension::Instance();
    frames(3);   // start-up: no stored token, so one is asked for
    EXPECT_EQ(MessagingService::instance().tokenRequests(), 1);
    std::string first = LocalStorageUtils::GetFCMToken();
    ASSERT_FALSE(first.empty());

    const std::string token = "tok-3f9a1c77e2b4d0aa9c1e";
    MessagingService::instance().deliverToken(token);
    frames(1);
    EXPECT_EQ(LocalStorageUtils::GetFCMToken(), token);
    // The raw stored text must not contain the token's readable prefix, or the token was saved in
    // clear.
    EXPECT_EQ(engine::prefs::GetString("fcm_token").find("tok-"), std::string::npos);
    EXPECT_TRUE(cap.contains("Received a messaging registration token"));
    EXPECT_FALSE(cap.contains(token));
    EXPECT_FALSE(cap.contains(first));
    EXPECT_TRUE(journal().empty() || journal().back().dump().find(token) == std::string::npos);

    // The log names the sender, but the data of the message stays out of it.
    engine::sdk::MessagingMessage m{"sender-1", "m1", {{"k", "payload-text"}}, {1, 2, 3}};
    MessagingService::instance().deliverMessage(m);
    frames(1);
    EXPECT_TRUE(cap.contains("Received a new message from: sender-1"));
    EXPECT_FALSE(cap.contains("payload-text"));

    // Next launch with a token stored: start-up does not ask again.
    engine::Runtime::Reset();
    // The prefs stay while the component is gone, which makes this a relaunch. Resetting the
    // service also clears its request counter, so the 0 below speaks for this start-up alone.
    MessagingService::instance().reset();
    FirebaseAnalyticsExtension::Instance();
    frames(3);
    EXPECT_EQ(MessagingService::instance().tokenRequests(), 0);
    EXPECT_EQ(LocalStorageUtils::GetFCMToken(), token);
}

TEST_F(MessagingTest, WrappersAndLinks) {
    engine::LogCapture cap;
    FirebaseAnalyticsExtension* ext = FirebaseAnalyticsExtension::Instance();
    frames(2);
    // Two names with one value are reported and not sent: the journal below holds only the event
    // "one".
    ext->LogEventWithParams("two_names", {"a", "b"}, {"1"});
    EXPECT_TRUE(cap.contains("two_names has 2 parameter names but 1 values"));
    ext->LogEventWithParam("one", "where", "menu");
    auto lines = journal();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["params"]["where"], "menu");

    // The whole inner address is percent-encoded, for example "=" as %3D, so its own query can't
    // be mistaken for parameters of the outer link.
    std::string link = FirebaseAnalyticsExtension::CreateDynamicLink("level=3");
    EXPECT_EQ(link, "https://tidyhands.page.link/?link=https%3A%2F%2Ftidyhands.example%2Fplay%3Flevel%3D3"
                    "&apn=mor.tavel.brindleplay&ibi=com.tidyhands.game");
    frames(1);
    EXPECT_FALSE(cap.contains("GetShortLinkAsync"));

    // A link setting that does not decrypt under the key gives no link, and says which setting.
    setenv("TIDYHANDS_LINK_ADDRESS", Cryptor::Encrypt("https://elsewhere", "other-key").c_str(), 1);
    // The setting was encrypted under another key. An empty link is returned instead of one built
    // without the setting.
    EXPECT_EQ(FirebaseAnalyticsExtension::CreateDynamicLink("q"), "");
    // The environment belongs to the whole process, so the variable must go or later tests would
    // see it.
    unsetenv("TIDYHANDS_LINK_ADDRESS");
    EXPECT_TRUE(cap.contains("the link_address setting can't be decrypted"));
}
