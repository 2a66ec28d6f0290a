#pragma once

namespace salon {
// The four keys the game keeps in the settings store across restarts, and the two rules that
// write them: the first-run defaults and the level unlock done by the activity scenes.

namespace settings_key {
// Marker that the defaults have been written.
inline constexpr const char* kIsFirstTime = "isFirstTime";
// Switches the banner and the interstitial off; nothing in the game sets it to true.
inline constexpr const char* kRemoveAds = "remove_ads";
// Highest open level on the level screen.
inline constexpr const char* kUnlockLevel = "UnlockLevel";
// Written once at the first launch; read by nothing.
inline constexpr const char* kNewOpenLevel = "NewOpenLevel";
} // namespace settings_key

// At launch: a store that has never been written gets "remove_ads" false, "isFirstTime" true,
// "UnlockLevel" 1 and "NewOpenLevel" 1 in one write; a store that has keeps every key it holds,
// and only those of the four it lacks get their first-run value.
void WriteFirstRunDefaults();

// Every activity scene that starts a level calls this first when it is created: entering level n
// opens level n + 1 at once, before the level is finished. Never lowers the stored level.
void UnlockNextLevel();

// "remove_ads" as stored.
bool AdsRemoved();

} // namespace salon
