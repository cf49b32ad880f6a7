// Names of the analytics events and parameters the game logs.
#pragma once
#include <string>

// Holds only constants and small name builders, grouped by use, so it is never instantiated. The
// constants are plain character pointers: compare them by content, for instance through
// std::string, since == between two of them compares addresses.
struct FirebaseEvent {
    struct Event {
        static constexpr const char* LOADING = "loading";
        static constexpr const char* MENU = "menu";
        static constexpr const char* CLICK_ITEM_LEVEL = "click_item_level";
        // This and the next two are prefixes, not whole event names; the builders below complete
        // them.
        static constexpr const char* SHOW_LEVEL = "show_level_";          // + the level index
        static constexpr const char* SHOW_POPUP = "show_popup_";          // + the popup's type name
        static constexpr const char* RESULT = "result_";                  // "{0}{1}_level{2}"
        static constexpr const char* NEXT_LEVEL_CLICK = "next_level_click";
        static constexpr const char* MENU_CLICK = "menu_click";
        static constexpr const char* REPLAY_CLICK = "replay_click";

        // The level goes in exactly as passed, with no offset or padding: 7 gives "show_level_7"
        // and 0 gives "show_level_0".
        static std::string ShowLevel(int level) { return SHOW_LEVEL + std::to_string(level); }
        static std::string ShowPopup(const std::string& type) { return SHOW_POPUP + type; }
        // result_Win_level12, result_Lose_level0
        static std::string Result(const std::string& winOrLose, int level) {
            // The + joins text only because winOrLose is a std::string; two character pointers
            // can't be added. The underscore before the outcome comes from RESULT, the one after
            // it from "_level".
            return RESULT + winOrLose + "_level" + std::to_string(level);
        }
    };
    // Unlike the prefixes in Event, these are complete names that no builder here extends.
    struct Ads {
        static constexpr const char* INTER_ADS_SUCCESS = "inter_ads_success";
        static constexpr const char* REWARD_ADS_SUCCESS = "reward_ads_success";
        static constexpr const char* ADS_REWARD_OFFER = "ads_reward_offer";
        static constexpr const char* ADS_REWARD_SHOW = "ads_reward_show";
        static constexpr const char* ADS_REWARD_CLICK = "ads_reward_click";
        static constexpr const char* ADS_REWARD_COMPLETE = "ads_reward_complete";
        static constexpr const char* AD_INTER_LOAD = "ad_inter_load";
        static constexpr const char* AD_INTER_FAIL = "ad_inter_fail";
        static constexpr const char* AD_INTER_SHOW = "ad_inter_show";
        static constexpr const char* AD_INTER_CLICK = "ad_inter_click";
        static constexpr const char* AD_IMPRESSION = "ad_impression";
    };
    // Keys for the first half of an EventParams pair. The value travels as text, and FirebaseUtils
    // leaves out a pair whose value is null.
    struct Param {
        static constexpr const char* WHERE = "where";
        static constexpr const char* ERRORMSG = "errormsg";
        static constexpr const char* AD_PLATFORM = "ad_platform";
        static constexpr const char* AD_SOURCE = "ad_source";
        static constexpr const char* AD_UNIT_NAME = "ad_unit_name";
        static constexpr const char* AD_FORMAT = "ad_format";
        static constexpr const char* VALUE = "value";
        static constexpr const char* CURRENCY = "currency";
        static constexpr const char* PLACEMENT = "placement";
    };
    // Placements the game passes with a rewarded video: the calling class.
    struct RewardAdsType {
        // The constant is named after the use and its text after the class, so the two differ
        // here: HINT is sent as "GameManager".
        static constexpr const char* HINT = "GameManager";
        static constexpr const char* ITEM_LEVEL = "ItemLevel";
        static constexpr const char* PAUSE_GAME = "PauseGame";
        static constexpr const char* RESULT_GAME = "ResultGame";
        static constexpr const char* SKIP_LEVEL = "SkipLevel";
        static constexpr const char* TIME_UP = "TimeUp";
    };
};

// Attribution event names; the trailing blanks are part of the names.
struct AppsflyerEventName {
    static constexpr const char* AF_INTERS_LOGICGAME = "af_inters_logicgame";
    static constexpr const char* AF_INTERS_SUCCESS_LOADED = "af_inters_successfullyloaded";
    // From here down each name ends in a blank, while the two above have none. Trimming or
    // retyping one gives a different string, so pass the constant itself.
    static constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed ";
    static constexpr const char* AF_REWARDED_LOGICGAME = "af_rewarded_logicgame ";
    static constexpr const char* AF_REWARDED_SUCCESS_LOADED = "af_rewarded_successfullyloaded ";
    static constexpr const char* AF_REWARDED_DISPLAYED = "af_rewarded_displayed ";
    static constexpr const char* AF_APPOPEN_DISPLAYED = "af_appopen_displayed ";
    static constexpr const char* AF_BANNER_DISPLAYED = "af_banner_displayed ";
    static constexpr const char* AF_MREC_DISPLAYED = "af_mrec_displayed ";
};
