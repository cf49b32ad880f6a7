/*
 * Simulates a consent service: a script decides how requests turn out, and the player's answer is
 * kept in a small JSON record on disk. The usual order is an information update, then loading a
 * form, then showing it; a load answered before any update has succeeded fails. Results reach the
 * caller through the main-thread queue. The record is read on first need and saved after each
 * successful update and each answer.
 */
#include "engine/sdk/consent/consent.h"

#include "engine/log/log.h"
#include "engine/prefs/json_file.h"
#include "engine/prefs/prefs.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace engine::sdk::consent {

namespace {
void post(std::function<void()> f) { MainThreadQueue::instance().enqueue(std::move(f)); }

// These ranges guard the casts from stored numbers to the enums, so they must grow with them.
bool validStatus(int v) { return v >= 0 && v <= 3; }
bool validChoice(int v) { return v >= 0 && v <= 2; }

const char* errorText(int code) {
    switch (code) {
    case errc::Internal: return "Internal error";
    case errc::Internet: return "No internet connection";
    case errc::InvalidOperation: return "Invalid operation";
    case errc::Timeout: return "Request timed out";
    }
    return "Error";
}
} // namespace

const char* toString(ConsentStatus s) {
    switch (s) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

// Kept by the world: a reset world is a fresh launch for the service as well.
ConsentInformation& ConsentInformation::instance() { return World::get().Local<ConsentInformation>(); }

std::string ConsentInformation::recordPath() { return data::path("consent.json"); }

// Reads the record once and caches it. It works from const methods, so a plain status query may be
// what first touches the file.
ConsentInformation::Record& ConsentInformation::rec() const {
    if (rec_) return *rec_;
    // Defaults go in before the file is read, so a missing or bad file leaves a usable record and
    // isn't read again on the next call.
    rec_.emplace();
    std::string text;
    if (!data::readFile(recordPath(), text)) return *rec_;   // never asked on this device
    auto j = data::parseJson(text);
    auto field = [&j](const char* k) {   // -1 for a field that is missing or not a whole number
        return j.is_object() && j.contains(k) && j[k].is_number_integer() ? data::toInt(j[k], -1) : -1;
    };
    // Both fields must be valid. A record with a good status but no choice gives -1 for the
    // choice, and the whole record is set aside.
    const int status = field("status"), choice = field("choice");
    if (validStatus(status) && validChoice(choice)) {
        rec_->status = static_cast<ConsentStatus>(status);
        rec_->choice = static_cast<Choice>(choice);
    } else {
        // Asking again is the safe answer to a record we can't trust.
        log::warning("consent: the consent record " + recordPath() + " is unreadable; moved to " +
                     data::moveAside(recordPath()) + ", the player will be asked again");
    }
    return *rec_;
}

void ConsentInformation::saveRecord() const {
    nlohmann::json j{{"status", static_cast<int>(rec().status)}, {"choice", static_cast<int>(rec().choice)}};
    data::writeFileAtomic(recordPath(), j.dump());
}

ConsentStatus ConsentInformation::consentStatus() const { return rec().status; }
Choice ConsentInformation::choice() const { return rec().choice; }
bool ConsentInformation::isConsentFormAvailable() const { return refreshed_ && formAvailable_; }

void ConsentInformation::requestConsentInfoUpdate(const RequestParameters& params, ErrorCallback done) {
    ++updates_;
    (void)params;   // the scripted service treats every player as of age
    Script s = script_;   // answer with the script as it stood when asked
    post([this, s, done = std::move(done)] {
        // A failed update leaves the earlier refreshed state, form availability and record as they
        // were.
        if (s.updateError != 0) {
            if (done) done(FormError{s.updateError, errorText(s.updateError)});
            return;
        }
        refreshed_ = true;
        formAvailable_ = s.formAvailable;
        // Once the player has answered, the service no longer asks for consent.
        Record& r = rec();
        // A stored Decline with a scripted Required becomes Obtained, since declining is an answer
        // too. A scripted NotRequired is taken as it is, whatever the choice.
        r.status = (r.choice != Choice::None && s.status == ConsentStatus::Required) ? ConsentStatus::Obtained : s.status;
        saveRecord();
        if (done) done(std::nullopt);
    });
}

void ConsentInformation::loadConsentForm(FormLoaded done) {
    ConsentInformation& ci = instance();
    ++ci.loads_;
    // Only the scripted error is fixed at this point. Whether an update has succeeded and a form
    // exists is read when the queued answer runs, so an update that completes in between counts.
    int loadError = ci.script_.loadError;
    post([&ci, loadError, done = std::move(done)] {
        if (!done) return;
        if (!ci.refreshed_) {
            done(nullptr, FormError{errc::InvalidOperation, "Consent information is not up to date; request an update before loading a form"});
        } else if (loadError != 0) {
            done(nullptr, FormError{loadError, errorText(loadError)});
        } else if (!ci.formAvailable_) {
            done(nullptr, FormError{errc::InvalidOperation, "No consent form is available for this user"});
        } else {
            done(std::make_shared<ConsentForm>(), std::nullopt);
        }
    });
}

void ConsentForm::show(ErrorCallback dismissed) {
    // A form is good for one show, even if that show failed; another try needs a newly loaded
    // form.
    if (shown_) {
        post([dismissed = std::move(dismissed)] {
            if (dismissed) dismissed(FormError{errc::InvalidOperation, "This consent form was already shown; load a new one"});
        });
        return;
    }
    shown_ = true;
    ConsentInformation::instance().present(std::move(dismissed));
}

void ConsentInformation::present(ErrorCallback dismissed) {
    ++shows_;
    if (script_.showError != 0) {
        int code = script_.showError;
        post([code, dismissed = std::move(dismissed)] {
            if (dismissed) dismissed(FormError{code, errorText(code)});
        });
        return;
    }
    // One answer per form, however many times a dialog's buttons fire.
    auto done = std::make_shared<bool>(false);
    // Shared by the presenter and the scripted player. The choice is saved before the dismissed
    // callback is queued, so that callback already sees the new status.
    auto answered = [this, done, dismissed = std::move(dismissed)](Choice c) {
        // None is not an answer: it leaves the form open, and a real choice can still follow.
        if (*done || c == Choice::None) return;
        *done = true;
        record(c);
        post([dismissed] {
            if (dismissed) dismissed(std::nullopt);
        });
    };
    // A presenter takes over completely, and the scripted choice is not used. The form is finished
    // when the presenter calls the function it is given.
    if (presenter_) {
        presenter_(std::move(answered));
        return;
    }
    Choice c = script_.playerChoice;
    if (c == Choice::None) return;   // a player who never answers: the form stays up
    post([answered = std::move(answered), c] { answered(c); });
}

void ConsentInformation::record(Choice c) {
    Record& r = rec();
    r.choice = c;
    // Both Accept and Decline count as Obtained; choice() tells them apart.
    r.status = ConsentStatus::Obtained;
    saveRecord();
}

// Replaces the script completely or not at all: values are checked on a copy, and one wrong value
// rejects the whole file.
bool ConsentInformation::loadScript(const std::string& path) {
    std::string text;
    if (!data::readFile(path, text)) {
        log::error("consent: can't read the consent script " + path);
        return false;
    }
    auto j = data::parseJson(text);
    if (!j.is_object()) {
        log::error("consent: the consent script " + path + " is not a JSON object (or nests too deep); keeping the current script");
        return false;
    }
    // Starting from the current script means that keys absent from the file keep their present
    // values.
    Script s = script_;
    std::string bad;
    auto readInt = [&](const char* k, int& out) {
        if (!j.contains(k)) return;
        // -1 marks anything that isn't a whole number, so 2.5 or "3" fails the range check just as
        // 1001 does, while 0 passes and means no error.
        const int v = j[k].is_number_integer() ? data::toInt(j[k], -1) : -1;
        if (v >= 0 && v <= 1000) out = v;
        else bad = k;
    };
    readInt("updateError", s.updateError);
    readInt("loadError", s.loadError);
    readInt("showError", s.showError);
    if (j.contains("formAvailable")) {
        if (j["formAvailable"].is_boolean()) s.formAvailable = j["formAvailable"].get<bool>();
        else bad = "formAvailable";
    }
    if (j.contains("status")) {
        const std::string v = j["status"].is_string() ? j["status"].get<std::string>() : "";
        bool found = false;
        // Matches against the names toString gives for 0 to 3. A number outside the enum would
        // also read as "Unknown", so the bound must fit the enum.
        for (int i = 0; i <= 3; ++i)
            if (v == toString(static_cast<ConsentStatus>(i))) s.status = static_cast<ConsentStatus>(i), found = true;
        if (!found) bad = "status (one of Unknown, NotRequired, Required, Obtained)";
    }
    if (j.contains("playerChoice")) {
        const std::string v = j["playerChoice"].is_string() ? j["playerChoice"].get<std::string>() : "";
        if (v == "Accept") s.playerChoice = Choice::Accept;
        else if (v == "Decline") s.playerChoice = Choice::Decline;
        else if (v == "None") s.playerChoice = Choice::None;
        else bad = "playerChoice (one of Accept, Decline, None)";
    }
    // Holds only the last wrong field found, so a file with several mistakes reports them one at a
    // time.
    if (!bad.empty()) {
        log::error("consent: the consent script " + path + " has a wrong value for " + bad + "; keeping the current script");
        return false;
    }
    script_ = s;
    return true;
}

void ConsentInformation::setPresenter(Presenter p) { presenter_ = std::move(p); }

void ConsentInformation::reset() {
    script_ = Script{};
    presenter_ = nullptr;
    refreshed_ = false;
    formAvailable_ = false;
    // Drops the cached copy, not the file: the next rec() reads the saved answer again.
    rec_.reset();
    updates_ = loads_ = shows_ = 0;
}

} // namespace engine::sdk::consent
