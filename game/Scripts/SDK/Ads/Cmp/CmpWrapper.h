// The privacy-consent flow. Refreshes the player's consent information with the consent
// service, loads and shows its form when one is required, and reports once per request that
// the check has passed. A passed check is remembered on the device ("CMDShown"), so later
// launches pass at once without asking the service.
//
// Starting it (the advertising facade):
//     CmpWrapper::Instance().ShowConsentPopup([] { /* tell the networks */ });
// and what each network is told: CmpWrapper::Instance().HasUserConsent().
#pragma once
#include "Scripts/Utils/MonoSingleton.h"
#include "Scripts/SDK/Ads/Cmp/AdsBooleanVar.h"
#include "engine/core/life.h"
#include "engine/sdk/consent/consent.h"

#include <functional>
#include <memory>
#include <optional>

// The service answers in later frames; its callbacks hold the wrapper through a Weak handle.
class CmpWrapper : public Singleton<CmpWrapper>, public engine::Trackable {
public:
    AdsBooleanVar IsGdprShown{"CMDShown", false};   // a check has passed on this device

    // Stores the callback and runs the flow; passes at once when a check passed before.
    void ShowConsentPopup(std::function<void()> onConsentCheckPassed);
    void TryLoadConsentForm();       // loads the form once the information was refreshed
    void TrySkipConsentCheck();      // passes the check unless it passed or a form is held
    bool IsAttAllowed() const;       // iPhone: only with "allow_att" = 1; elsewhere always
    void ShowAtt();                  // asks IsAttAllowed and nothing more
    bool ConsentCheckPassed() const { return _consentCheckPassed; }

    // What the ad networks are told: true only when the player accepted the form (in this
    // launch or an earlier one) or the service said no consent is required here. A decline,
    // a skipped check and a check that never reached the player all read false.
    bool HasUserConsent() const;

    // Whether this is the iPhone player (RvUtils::IsIOS); tests stand in for one.
    static bool (*IsIOSPlatform)();

    std::function<void()> _onConsentFormLoaded;   // called when a form is shown; optional

private:
    using FormError = engine::sdk::consent::FormError;

    void PassConsentCheck();
    void UpdateConsentInfo();
    void OnConsentInfoUpdated(const std::optional<FormError>& error);
    void LoadConsentForm();
    void OnConsentFormLoaded(std::shared_ptr<engine::sdk::consent::ConsentForm> form, const std::optional<FormError>& error);
    void OnConsentFormDismissed(const std::optional<FormError>& error);
    static void LogFormError(const FormError& e);

    std::function<void()> _onConsentCheckPassed;
    bool _consentCheckPassed = false;
    bool _finishedCheckConsentInfo = false;
    std::shared_ptr<engine::sdk::consent::ConsentForm> _consentForm;
};
