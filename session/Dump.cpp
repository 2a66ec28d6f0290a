/*
 * Gathers the state of the running game into one JSON object. BuildDump is the entry point: it
 * asks the director for the scene and the counters, calls the smaller functions here for the
 * globals, the stored settings and the frame's cost, and copies in the logs its caller hands over.
 * The scene and its first child decide how much of the tree and the progress can be filled in.
 */
#include "session/Dump.h"

#include "common/GameLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "state/Globals.h"
#include "state/StoredSettings.h"

#include <iterator>
#include <map>
#include <variant>

namespace salon {
std::string RunningScreenClass() {
    const eng::Scene* scene = eng::Director::get().getRunningScene();
    if (!scene) return {};
    const auto& children = scene->getChildren();
    // The first child counts as the screen layer. An empty name means that no scene is running at
    // all.
    return children.empty() ? scene->className() : children.front()->className();
}

nlohmann::json GlobalsToJson() {
    // The JSON library makes an object of a braced list whose elements are all pairs starting with
    // a string. The inner list of Screen_Size starts with a number, so it becomes an array of
    // width and height instead.
    return {
        {"isFirst", isFirst},
        {"isFirstSelection", isFirstSelection},
        {"isGdpr", isGdpr},
        {"SelectedNail", SelectedNail},
        {"SelectedChar", SelectedChar},
        {"music", music},
        {"isDress", isDress},
        {"iScaleX", iScaleX},
        {"iScaleY", iScaleY},
        {"SceneScale", SceneScale},
        {"isCheckUnlock", isCheckUnlock},
        {"MaintainedItem", std::vector<int32_t>(std::begin(MaintainedItem), std::end(MaintainedItem))},
        {"SelectedHair", SelectedHair},
        {"ItemNo", std::vector<int32_t>(std::begin(ItemNo), std::end(ItemNo))},
        {"ReplaceNo", ReplaceNo},
        {"isFromNailArt", isFromNailArt},
        {"iGapX", iGapX},
        {"iGapY", iGapY},
        {"SelectedLevel", SelectedLevel},
        {"Screen_Size", {Screen_Size.width, Screen_Size.height}},
    };
}

nlohmann::json StoredSettingsToJson() {
    nlohmann::json out = nlohmann::json::object();
    // What is in the file, not what the game holds in memory: a write that was never flushed
    // is not stored.
    const eng::Settings& store = eng::Director::get().getSettings();
    std::map<std::string, eng::Settings::Value> entries = store.entries();
    // The entries in memory count only for a store without a path. With a path they are dropped
    // before the file is read, so a file that cannot be read yields no keys rather than values
    // that were never stored.
    if (!store.path().empty()) {
        entries.clear();
        // Never a blocking open: a pipe or a device at the store's place must not hang the dump.
        std::string error;
        if (auto text =
                eng::FileUtils::readRegularFile(store.filePath(), error, eng::Settings::kMaxFileBytes))
            (void)eng::Settings::read(*text, entries);
    }
    for (const char* key : {settings_key::kIsFirstTime, settings_key::kRemoveAds, settings_key::kUnlockLevel,
                            settings_key::kNewOpenLevel}) {
        auto it = entries.find(key);
        if (it == entries.end()) continue;
        // A stored value can hold one of several types; visiting it assigns the held type itself,
        // so the JSON type follows the stored one.
        std::visit([&](const auto& v) { out[key] = v; }, it->second);
    }
    return out;
}

nlohmann::json FrameStatsToJson(const eng::FrameStats& s) {
    return {
        {"drawCalls", s.drawCalls},       {"quads", s.quads},
        {"skipped", s.skipped},           {"overdraw", s.overdraw()},
        {"pixelsFilled", s.pixelsFilled}, {"renderTexturePixels", s.targetPixels},
        {"uploads", s.uploads},           {"allocations", s.allocations},
        {"cleared", s.cleared},
    };
}

nlohmann::json BuildDump(const DumpLogs& logs) {
    eng::Director& director = eng::Director::get();
    // Without a running scene the tree stays null and the progress an empty object, so both keys
    // are present in either case.
    nlohmann::json tree = nullptr;
    nlohmann::json progress = nlohmann::json::object();
    if (eng::Scene* scene = director.getRunningScene()) {
        scene->dump(tree);
        // The list must be checked before front() is used. The cast gives null for a first child
        // that is no GameLayer, and the progress then stays empty.
        if (!scene->getChildren().empty())
            if (const auto* layer = dynamic_cast<const GameLayer*>(scene->getChildren().front().get()))
                layer->dumpProgress(progress);
    }
    return {
        {"frame", director.getFrameCount()},
        {"time", director.getClock()},
        {"scene", RunningScreenClass()},
        {"globals", GlobalsToJson()},
        {"settings", StoredSettingsToJson()},
        {"files", director.getFileUtils().listWritable()},
        {"sounds", logs.sounds},
        {"host", logs.host},
        {"ads", logs.ads},
        {"dropped", logs.dropped},
        {"stats", FrameStatsToJson(director.getLastFrameStats())},
        {"progress", std::move(progress)},
        {"tree", std::move(tree)},
    };
}

} // namespace salon
