/*
 * Caches the stored int on first read, where a number other than 1 means false.
 */
#include "Scripts/SDK/Ads/Cmp/AdsBooleanVar.h"

#include "engine/prefs/prefs.h"

bool AdsBooleanVar::Value() {
    if (!v) v = engine::prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
    return *v;
}

void AdsBooleanVar::SetValue(bool value) {
    v = value;
    engine::prefs::SetInt(key, value ? 1 : 0);
    onValueChange.Invoke(value);
}
