#include "app/StoredSettings.h"

#include "app/Globals.h"
#include "engine/core/Director.h"
#include "engine/io/Settings.h"

void WriteFirstRunDefaults() {
    eng::Settings& store = eng::Director::get().getSettings();
    if (store.getBool(settings_key::kIsFirstTime)) return;
    // The two booleans share one flush; each level key gets its own, as the store is written
    // at once after every change.
    store.setBool(settings_key::kRemoveAds, false);
    store.setBool(settings_key::kIsFirstTime, true);
    store.flush();
    store.setInt(settings_key::kUnlockLevel, 1);
    store.flush();
    store.setInt(settings_key::kNewOpenLevel, 1);
    store.flush();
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
