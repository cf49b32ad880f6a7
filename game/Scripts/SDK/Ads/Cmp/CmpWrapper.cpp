/*
 * Runs the consent check as a chain of asynchronous steps: refresh the information, load a form,
 * show it, wait for its dismissal. The routes that end the check meet in PassConsentCheck, which
 * marks this launch, calls the waiting caller and then marks the device. An error either passes
 * the check or leaves it open, depending on the step and the code.
 */
#include "Scripts/SDK/Ads/Cmp/CmpWrapper.h"

#include "Scripts/Utils/RvUtils.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"

#include <utility>

namespace consent = engine::sdk::consent;

bool (*CmpWrapper::IsIOSPlatform)() = &RvUtils::IsIOS;

void CmpWrapper::ShowConsentPopup(std::function<void()> onConsentCheckPassed) {
    // Stored before the flag is read, because PassConsentCheck takes the callback from this
    // member.
    _onConsentCheckPassed = std::move(onConsentCheckPassed);
    if (IsGdprShown.Value()) {
        PassConsentCheck();
        return;
    }
    UpdateConsentInfo();
}

void CmpWrapper::TryLoadConsentForm() {
    if (_finishedCheckConsentInfo) LoadConsentForm();
}

void CmpWrapper::TrySkipConsentCheck() {
    engine::log::info("[CMP] Trying to skip consent check...");
    // A held form may still be answered by the player, so the check is then left open.
    if (!_consentCheckPassed && !_consentForm) {
        PassConsentCheck();
        engine::log::info("[CMP] Consent check skipped");
    }
}

bool CmpWrapper::IsAttAllowed() const {
    if (!IsIOSPlatform()) return true;
    return engine::prefs::GetInt("allow_att", 0) == 1;
}

void CmpWrapper::ShowAtt() { (void)IsAttAllowed(); }

bool CmpWrapper::HasUserConsent() const {
    const auto& ci = consent::ConsentInformation::instance();
    // The player's own choice outranks the service status. Only when no choice was made does
    // NotRequired count as consent.
    switch (ci.choice()) {
    case consent::Choice::Accept: return true;
    case consent::Choice::Decline: return false;
    case consent::Choice::None: break;
    }
    return ci.consentStatus() == consent::ConsentStatus::NotRequired;
}

void CmpWrapper::PassConsentCheck() {
    // Set before the callback runs, so code called from it already sees the check as passed.
    _consentCheckPassed = true;
    // A check can pass by more than one road in a launch (a skip, then a late form); the caller
    // hears about it once, and a new ShowConsentPopup brings a new callback to hear it again.
    if (auto cb = std::exchange(_onConsentCheckPassed, nullptr)) cb();
    // Written after the callback, so on a first pass code inside the callback still reads false
    // from IsGdprShown.
    IsGdprShown.SetValue(true);
}

void CmpWrapper::UpdateConsentInfo() {
    consent::RequestParameters params;
    params.tagForUnderAgeOfConsent = false;
    engine::Weak<CmpWrapper> self(this);
    consent::ConsentInformation::instance().requestConsentInfoUpdate(params, [self](const std::optional<FormError>& e) {
        if (CmpWrapper* w = self.get()) w->OnConsentInfoUpdated(e);
    });
    engine::log::info("[CMP] Updating consent info...");
}

void CmpWrapper::OnConsentInfoUpdated(const std::optional<FormError>& error) {
    if (error) {
        LogFormError(*error);
        // No connection or nothing to ask: go on without consent; other errors wait for a retry.
        if (error->code == consent::errc::Internet || error->code == consent::errc::InvalidOperation) PassConsentCheck();
        // _finishedCheckConsentInfo is not set on this path, so TryLoadConsentForm stays idle
        // until a refresh succeeds.
        return;
    }
    _finishedCheckConsentInfo = true;
    const auto& ci = consent::ConsentInformation::instance();
    bool formAvailable = ci.isConsentFormAvailable();
    consent::ConsentStatus status = ci.consentStatus();
    if (formAvailable) {
        // An answer is already on record, so the form is not loaded again.
        if (status == consent::ConsentStatus::Obtained) {
            PassConsentCheck();
            return;
        }
        engine::log::info(std::string("[CMP] Consent form available, consent ") + (_consentCheckPassed ? "" : "not ") + "obtained");
        LoadConsentForm();
        return;
    }
    if (status == consent::ConsentStatus::NotRequired) {
        PassConsentCheck();
        engine::log::info("[CMP] Consent form not required");
        return;
    }
    // No form is reported, yet consent is not marked as not required. Loading is tried anyway, and
    // a load error goes on to TrySkipConsentCheck.
    LoadConsentForm();
}

void CmpWrapper::LoadConsentForm() {
    // On an iPhone without "allow_att" = 1 no form is requested and the check passes at once. The
    // second test covers a check that was skipped while the refresh was still running.
    if (!IsAttAllowed() || _consentCheckPassed) {
        PassConsentCheck();
        return;
    }
    engine::Weak<CmpWrapper> self(this);
    consent::ConsentInformation::loadConsentForm(
        [self](std::shared_ptr<consent::ConsentForm> form, const std::optional<FormError>& e) {
            if (CmpWrapper* w = self.get()) w->OnConsentFormLoaded(std::move(form), e);
        });
    engine::log::info("[CMP] Loading consent form...");
}

void CmpWrapper::OnConsentFormLoaded(std::shared_ptr<consent::ConsentForm> form, const std::optional<FormError>& error) {
    if (error) {
        LogFormError(*error);
        TrySkipConsentCheck();
        return;
    }
    engine::log::info("[CMP] Consent form loaded");
    // Kept before the form is shown: from here on TrySkipConsentCheck refuses to pass the check
    // over the player's head.
    _consentForm = std::move(form);
    switch (consent::ConsentInformation::instance().consentStatus()) {
    case consent::ConsentStatus::Required:
        _consentForm->show([self = engine::Weak<CmpWrapper>(this)](const std::optional<FormError>& e) {
            if (CmpWrapper* w = self.get()) w->OnConsentFormDismissed(e);
        });
        if (_onConsentFormLoaded) _onConsentFormLoaded();
        engine::log::info("[CMP] Consent form required, showing form");
        break;
    case consent::ConsentStatus::NotRequired:
    case consent::ConsentStatus::Obtained:
        PassConsentCheck();
        engine::log::info("[CMP] Consent form either completed or not required");
        break;
    case consent::ConsentStatus::Unknown:
        break;
    }
}

void CmpWrapper::OnConsentFormDismissed(const std::optional<FormError>& error) {
    if (error) {
        LogFormError(*error);
        // A form that failed to show is spent; holding on to it would keep the check from ever
        // passing in this launch.
        _consentForm.reset();
        TrySkipConsentCheck();
        return;
    }
    // Closing the form passes the check whatever the answer was. Accept or decline is read
    // separately, through HasUserConsent.
    PassConsentCheck();
    engine::log::info(std::string("[CMP] Consent check passed. Status: ") +
                      consent::toString(consent::ConsentInformation::instance().consentStatus()));
}

void CmpWrapper::LogFormError(const FormError& e) {
    engine::log::error("[CMP] " + e.message + ". Code: " + std::to_string(e.code));
}
