// A persisted yes/no setting, stored as the int 1 or 0.
#pragma once
#include "Scripts/SDK/Ads/Cmp/AdsSettingVar.h"

class AdsBooleanVar : public AdsSettingVar<bool> {
public:
    AdsBooleanVar(std::string key, bool defaultV) : AdsSettingVar<bool>(std::move(key), defaultV) {}

    bool Value() override;                          // stored int == 1; absent: the default
    void SetValue(bool value) override;             // writes 1 or 0 and raises onValueChange
    void AddValueWithoutDispatch(bool value) override { v = value; }
};
