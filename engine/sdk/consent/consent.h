// Consent-management service stand-in: the user's consent information, its refresh, and the
// consent form.
//
// Like a phone's consent SDK it remembers on the device what the player answered (and the last
// status it learned) in <data dir>/consent.json, so a later launch knows the answer without a
// refresh. Every answer comes back in a later frame through the main-thread queue, never from
// inside the call that asked.
//
// What the service "says" is scripted: the refresh answer (ok or an error code), whether a form
// is available, the status it reports, load and show errors. Showing a form hands it to the
// presenter: by default the scripted player answers in the next frame (headless, tests); the
// desktop app installs a presenter that puts a real dialog in the window (consent_dialog.h).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::sdk::consent {

// Values as the service reports them.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* toString(ConsentStatus s);            // "Unknown", "NotRequired", "Required", "Obtained"

// Error codes of refreshes, loads and shows.
namespace errc {
constexpr int Internal = 1;
constexpr int Internet = 2;            // no connection
constexpr int InvalidOperation = 3;    // e.g. a form asked for where none applies
constexpr int Timeout = 4;
} // namespace errc

struct FormError {
    int code = errc::Internal;
    std::string message;
};

// What the player answered on the form.
enum class Choice { None = 0, Accept = 1, Decline = 2 };

struct RequestParameters {
    bool tagForUnderAgeOfConsent = false;   // = false
};

using ErrorCallback = std::function<void(const std::optional<FormError>&)>;

// A loaded form. Show it once; the dismissal reports an error or none.
class ConsentForm {
public:
    void show(ErrorCallback dismissed);
    bool shown() const { return shown_; }
private:
    bool shown_ = false;
};

using FormLoaded = std::function<void(std::shared_ptr<ConsentForm>, const std::optional<FormError>&)>;

// Puts a form in front of the player and calls `answered` once with the choice.
using Presenter = std::function<void(std::function<void(Choice)> answered)>;

// What the service will answer. Defaults: an ordinary first launch inside the consent region.
struct Script {
    int updateError = 0;                        // 0: the refresh succeeds; else its error code
    bool formAvailable = true;                  // = true
    ConsentStatus status = ConsentStatus::Required;   // reported after a refresh, until answered
    int loadError = 0;                          // 0: the form loads
    int showError = 0;                          // 0: the form shows and the player answers
    Choice playerChoice = Choice::Accept;       // the scripted player's answer
};

class ConsentInformation {
public:
    static ConsentInformation& instance();

    // Refreshes the information; `done` gets no error on success.
    void requestConsentInfoUpdate(const RequestParameters& params, ErrorCallback done);
    bool isConsentFormAvailable() const;        // as of the last successful refresh
    ConsentStatus consentStatus() const;        // last known, also from an earlier launch
    Choice choice() const;                      // the player's remembered answer, None if never asked

    // Loads a form (needs a refresh that said one is available).
    static void loadConsentForm(FormLoaded done);

    void setPresenter(Presenter p);             // empty: the scripted player
    bool hasPresenter() const { return static_cast<bool>(presenter_); }

    // ---- test and headless side --------------------------------------------------------------
    Script& script() { return script_; }
    void setScript(const Script& s) { script_ = s; }
    // Reads a script from a JSON file for headless runs, e.g.
    //   {"updateError": 0, "formAvailable": true, "status": "Required", "loadError": 0,
    //    "showError": 0, "playerChoice": "Decline"}
    // Absent fields keep their defaults. A file that can't be read or holds a wrong value is
    // logged and changes nothing (returns false).
    bool loadScript(const std::string& path);
    int updateCount() const { return updates_; }
    int loadCount() const { return loads_; }
    int showCount() const { return shows_; }
    void reset();                               // fresh script and counters; reloads the record
    static std::string recordPath();            // <data dir>/consent.json

private:
    friend class ConsentForm;
    void present(ErrorCallback dismissed);
    void record(Choice c);
    void saveRecord() const;

    // What the device remembers; read from the record file on first use.
    struct Record {
        ConsentStatus status = ConsentStatus::Unknown;
        Choice choice = Choice::None;
    };
    Record& rec() const;

    Script script_;
    Presenter presenter_;
    bool refreshed_ = false;
    bool formAvailable_ = false;
    mutable std::optional<Record> rec_;
    int updates_ = 0, loads_ = 0, shows_ = 0;
};

} // namespace engine::sdk::consent
