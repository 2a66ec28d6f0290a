#include "state/StoredSettings.h"

#include "engine/core/Director.h"
#include "engine/io/Settings.h"
#include "state/Globals.h"

#include <cstdint>

namespace salon {
void WriteFirstRunDefaults() {
    eng::Settings& store = eng::Director::get().getSettings();
    // Only keys that are missing get their first-run value: a key that was read is never replaced,
    // whatever became of the marker (a damaged line, a cut-off file, a wrong type), so a bad line
    // can never reset a child's levels.
    bool changed = false;
    auto defaultBool = [&](const char* key, bool value) {
        if (!store.has(key)) {
            store.setBool(key, value);
            changed = true;
        }
    };
    auto defaultInt = [&](const char* key, int32_t value) {
        if (!store.has(key)) {
            store.setInt(key, value);
            changed = true;
        }
    };
    defaultBool(settings_key::kRemoveAds, false);
    defaultInt(settings_key::kUnlockLevel, 1);
    defaultInt(settings_key::kNewOpenLevel, 1);
    defaultBool(settings_key::kIsFirstTime, true);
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

} // namespace salon
