#include "state/StoredSettings.h"

#include "state/Globals.h"
#include "engine/core/Director.h"
#include "engine/io/Settings.h"

#include <cstdint>

void WriteFirstRunDefaults() {
    eng::Settings& store = eng::Director::get().getSettings();
    const bool firstRun = !store.getBool(settings_key::kIsFirstTime);
    // A key missing from a store that has the marker (lost with a bad line, say) reads as its
    // first-run value again, so the level screen never starts from nothing.
    bool changed = firstRun;
    auto defaultBool = [&](const char* key, bool value) {
        if (firstRun || !store.has(key)) {
            store.setBool(key, value);
            changed = true;
        }
    };
    auto defaultInt = [&](const char* key, int32_t value) {
        if (firstRun || !store.has(key)) {
            store.setInt(key, value);
            changed = true;
        }
    };
    defaultBool(settings_key::kRemoveAds, false);
    defaultInt(settings_key::kUnlockLevel, 1);
    defaultInt(settings_key::kNewOpenLevel, 1);
    store.setBool(settings_key::kIsFirstTime, true);
    // One write for all of them: a launch killed half-way leaves either no keys or all four.
    if (changed) store.flush();
}

void UnlockNextLevel() {
    eng::Settings& store = eng::Director::get().getSettings();
    if (SelectedLevel >= store.getInt(settings_key::kUnlockLevel)) {
        store.setInt(settings_key::kUnlockLevel, SelectedLevel + 1);
        store.flush();
    }
}

bool AdsRemoved() {
    return eng::Director::get().getSettings().getBool(settings_key::kRemoveAds);
}
