// The real advertising facade over the simulated networks, with short ads, and the event journal
// read back: what a screen asked of the ads and analytics is seen where a tester would see it.
#pragma once
#include "game/services/services_fixture.h"

#include "Scripts/Services/GameServices.h"
#include "Scripts/SDK/Firebase/FirebaseEvent.h"

#include "engine/sdk/ads_common/ad_sim.h"

#include <string>
#include <vector>

class AdFacadeTest : public ServicesTest {
protected:
    // Ads load within a few frames and play for half a second; the first rewarded videos take
    // two seconds to load, so a test can tap again while its video is still on the way. `moreUnits`
    // adds entries to "units", each after a comma.
    static std::string quickAds(const std::string& moreUnits = "") {
        return R"({"load_delay": 0.1, "durations": {"rewarded": 0.5, "interstitial": 0.5}, "interstitial_close_after": 0.2,
                   "units": {"direct-rewarded": {"load": [{"ok": true, "delay": 2}]},
                             "mediation-rewarded": {"load": [{"ok": true, "delay": 2}]})" +
               moreUnits + "}}";
    }

    void SetUp() override {
        ServicesTest::SetUp();
        engine::sdk::ads::script::clear();
        writeAds(quickAds());
    }
    void TearDown() override {
        engine::sdk::ads::script::clear();
        ServicesTest::TearDown();
    }
    // A tester's ads.json (see engine/sdk/ads_common/ad_sim.h), in force from the next request.
    void writeAds(const std::string& json) {
        writeData("ads.json", json);
        engine::sdk::ads::reloadSettings();
    }

    struct Logged {
        std::string name;
        GameServices::Params params;
    };
    // Analytics events since the last clearEvents(), oldest first.
    std::vector<Logged> events() const {
        std::vector<Logged> out;
        std::vector<nlohmann::json> lines = journal();
        for (size_t i = from_; i < lines.size(); ++i) {
            if (lines[i]["service"] != "analytics") continue;
            Logged e{lines[i]["name"], {}};
            for (auto& [k, v] : lines[i]["params"].items()) e.params.emplace_back(k, v.is_string() ? v.get<std::string>() : v.dump());
            out.push_back(std::move(e));
        }
        return out;
    }
    void clearEvents() { from_ = journal().size(); }
    int count(const std::string& name) const {
        int n = 0;
        for (auto& e : events()) n += e.name == name;
        return n;
    }
    // Requests the facade took since the last clearEvents(), whether or not an ad could show.
    int rewardedAsked() const { return attributionCount(AppsflyerEventName::AF_REWARDED_LOGICGAME); }
    int interstitialsAsked() const { return attributionCount(AppsflyerEventName::AF_INTERS_LOGICGAME); }
    // Where each rewarded video that paid out was asked for.
    std::vector<std::string> rewardedPaidWhere() const { return whereOf(FirebaseEvent::Ads::REWARD_ADS_SUCCESS); }
    std::vector<std::string> interstitialsShownWhere() const { return whereOf(FirebaseEvent::Ads::INTER_ADS_SUCCESS); }

    static bool adOnScreen(engine::sdk::ads::AdFormat f) {
        const engine::sdk::ads::FullScreenState* s = engine::sdk::ads::fullscreen::current();
        return s && s->desc.format == f;
    }
    static bool viewShown(engine::sdk::ads::AdFormat f) {
        for (const engine::sdk::ads::AdView* v : engine::sdk::ads::views::visible())
            if (v->format == f) return true;
        return false;
    }
    // Watches the rewarded video that was just asked for to its end, and lets its answer arrive.
    void watchRewarded() {
        for (int i = 0; i < 600 && !adOnScreen(engine::sdk::ads::AdFormat::Rewarded); ++i) frames(1);
        ASSERT_TRUE(adOnScreen(engine::sdk::ads::AdFormat::Rewarded)) << "no rewarded video came on screen";
        while (engine::sdk::ads::fullscreen::active()) frames(1);
        frames(1);
    }

private:
    int attributionCount(const std::string& name) const {
        int n = 0;
        std::vector<nlohmann::json> lines = journal();
        for (size_t i = from_; i < lines.size(); ++i) n += lines[i]["service"] == "attribution" && lines[i]["name"] == name;
        return n;
    }
    std::vector<std::string> whereOf(const std::string& name) const {
        std::vector<std::string> out;
        for (auto& e : events())
            if (e.name == name)
                for (auto& [k, v] : e.params)
                    if (k == FirebaseEvent::Param::WHERE) out.push_back(v);
        return out;
    }
    size_t from_ = 0;
};
