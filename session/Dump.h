#pragma once
// The dump: one JSON object with the frame, the time, the running screen, every global, the
// stored settings, the files in the writable folder, the sound, host and ad logs and the scene
// tree, and how much of each log went before what it shows. Tests and bug reports read it, so its layout only
// ever grows.

#include <nlohmann/json.hpp>

namespace eng {
struct FrameStats;
}

namespace salon {
struct DumpLogs {
    nlohmann::json sounds = nlohmann::json::array();
    nlohmann::json host = nlohmann::json::array();
    nlohmann::json ads = nlohmann::json::array();
    // How many older entries of each log are no longer kept (the logs keep the recent ones).
    nlohmann::json dropped = {{"sounds", 0}, {"host", 0}, {"ads", 0}};
};

// The class of the running screen: the screen layer's class, or the scene's own when the scene
// holds no layer.
std::string RunningScreenClass();
nlohmann::json GlobalsToJson();
// The game's four keys as stored; absent keys are left out.
nlohmann::json StoredSettingsToJson();
// The last frame's cost (draw calls, quads, overdraw, uploads, allocations).
nlohmann::json FrameStatsToJson(const eng::FrameStats& stats);
nlohmann::json BuildDump(const DumpLogs& logs);

} // namespace salon
