// The whole game played through by touch, as `salon --headless --demo` plays it, on three screen
// shapes: every activity to its next button, the look chosen on the way, the photo and its share.
// Read back from the demo's dumps and pictures: the stored level at the end, the look the touches
// made, the designed nails on the hand at its last visit, the share, and the photo's pixels,
// compared with photos this test takes of the same look and of looks with one choice undone.
// Slow: it plays the whole game.

#include "tests/game/ActivityTestSupport.h"
#include "tests/game/PlayedByPlayer.h"

#include "autoplay/Demo.h"
#include "autoplay/DemoPlayer.h"
#include "common/SharePicture.h"
#include "engine/io/FileUtils.h"
#include "makeover/Dressup.h"
#include "photo/PhotoShootView.h"
#include "state/LookRecord.h"
#include "tests/game/PngPixels.h"

#include <gmock/gmock.h>

#include <map>

using namespace salon;

using namespace gametest;
using eng::Vec2;

namespace {

struct Screen {
    std::string name;
    eng::Size frame;
};

// Every dump of the demo's run by the name of its screenshot ("21-NailHand-designed").
using Dumps = std::map<std::string, nlohmann::json>;

// The name of the first screenshot of `what` ("NailHand-designed"), "" when there is none.
std::string shotOf(const Dumps& dumps, const std::string& what) {
    for (const auto& entry : dumps)
        if (entry.first.size() > 3 && entry.first.substr(3) == what) return entry.first;
    return {};
}
const nlohmann::json& dumpOf(const Dumps& dumps, const std::string& what) {
    static const nlohmann::json none;
    const auto found = dumps.find(shotOf(dumps, what));
    return found == dumps.end() ? none : found->second;
}

// Every node of a dumped tree that shows the file `picture` (by name or by full path), visible
// all the way up.
void collectShown(const nlohmann::json& node, const std::string& picture,
                  std::vector<const nlohmann::json*>& out) {
    if (node.is_null() || !node.value("visible", true)) return;
    if (node["picture"].is_string()) {
        const std::string shown = node["picture"];
        if (shown == picture || shown.ends_with("/" + picture)) out.push_back(&node);
    }
    for (const auto& c : node["children"])
        collectShown(c, picture, out);
}

bool near(eng::Color4B a, eng::Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
int distance(eng::Color4B a, eng::Color4B b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

eng::Color4B pixelAt(const PngPixels& p, int x, int y) {
    const auto* px = static_cast<const uint8_t*>(p.surface->pixels) + y * p.surface->pitch + x * 4;
    return {px[0], px[1], px[2], px[3]};
}

// The look the demo's touches make, slot by slot, in the order it makes them.
std::map<int, int> expectedLook(const DemoLook& look) {
    std::map<int, int> slots{{LookRecord::GarmentSlot(6), 1}, {LookRecord::GarmentSlot(7), 1}};
    const auto toggle = [&slots](int slot, int item) { slots[slot] = slots[slot] == item ? 0 : item; };
    for (const auto& [category, item] : look.makeup)
        toggle(LookRecord::MakeupSlot(category), item);
    for (const auto& [tool, item] : look.garments)
        toggle(Dressup::kToolTable[static_cast<size_t>(tool)].slot, item);
    return slots;
}

} // namespace

class PlayThroughVisit : public ActivityTest<PhotoShootView>, public ::testing::WithParamInterface<Screen> {
  protected:
    // Runs the demo on the screen shape, with the test ads (their rewarded videos open two
    // locked items); false when it did not end well.
    bool playDemo() {
        const eng::Size f = GetParam().frame;
        const SalonRun demo =
            runDemo(run, "--ads test --seed 3 --screen " + std::to_string(static_cast<int>(f.width)) + "x" +
                             std::to_string(static_cast<int>(f.height)));
        log = demo.log;
        if (demo.exitCode != 0) return false;
        for (const auto& entry : std::filesystem::directory_iterator(screens()))
            if (entry.path().extension() == ".json") {
                std::ifstream in(entry.path());
                dumps[entry.path().stem().string()] = nlohmann::json::parse(in, nullptr, false);
            }
        return !dumps.empty();
    }
    [[nodiscard]] std::string screens() const { return run.file("data") + "/demo/screens"; }

    // The photo shoot built here on the same screen with the look of `globals`, and its photo.
    void openPhotoShoot(const nlohmann::json& globals) {
        openActivity(7, GetParam().frame, /*draw=*/true, globals["SelectedChar"].get<int>());
        eng::Director::get().getFileUtils().setWritablePath(files.str());
        for (size_t slot = 0; slot < globals["MaintainedItem"].size(); ++slot)
            MaintainedItem[slot] = globals["MaintainedItem"][slot].get<int>();
        isDress = globals["isDress"].get<bool>();
    }
    // Builds the scene again for the look as it is now, takes the photo and keeps it as `name`.
    std::string photo(const std::string& name) {
        ChangeView();
        frames(1);
        // The photo shoot's player waits for the camera to come in, then takes the photo.
        wait(0.5);
        gametest::PlayedBy(demo::PhotoPlayer(gametest::PlayedBy::noShots()), *driver).step();
        const std::string kept = files.file(name + ".png");
        std::filesystem::copy_file(files.file(kSharePicture), kept,
                                   std::filesystem::copy_options::overwrite_existing);
        return kept;
    }

    engtest::TempDir run;
    engtest::TempDir files;
    std::string log;
    Dumps dumps;
};

TEST_P(PlayThroughVisit, EveryActivityByTouchToASharedPhotoOfTheChosenLook) {
    ASSERT_TRUE(playDemo()) << log;
    const nlohmann::json& end = dumps.rbegin()->second;
    ASSERT_EQ(end["scene"], "LevelScreen") << "back on the level map at the end";
    // Every activity was finished to its next button: its finished screenshot is there.
    for (const char* finished : {"SpaView-done", "BathView-done", "MakeOver-done", "HairSetup-done",
                                 "NailArt-design", "NailHand-designed", "Dressup-done", "photo", "shared"})
        EXPECT_TRUE(dumpOf(dumps, finished).is_object()) << finished;

    // The stored level: 7 once level 6 was entered, and the photo shoot leaves it there.
    EXPECT_EQ(dumpOf(dumps, "Dressup")["settings"]["UnlockLevel"], 7);
    EXPECT_EQ(end["settings"]["UnlockLevel"], 7);

    // The look, as the touches chose it (two of the items came from rewarded videos).
    const DemoLook look;
    const nlohmann::json& globals = end["globals"];
    for (const auto& [slot, item] : expectedLook(look))
        EXPECT_EQ(globals["MaintainedItem"][static_cast<size_t>(slot)], item) << "slot " << slot;
    EXPECT_EQ(globals["isDress"], false) << "the two-piece outfit";
    int videos = 0;
    for (const auto& e : end["ads"])
        videos += e.value("call", "") == "show" && e.value("unit", "") == "rewarded";
    EXPECT_EQ(videos, 2);
    for (size_t layer = 0; layer < look.nailLayerTaps.size(); ++layer)
        EXPECT_EQ(globals["ItemNo"][layer + 1], look.nailLayerTaps[layer] % 6) << "nail layer " << layer + 1;
    for (size_t a = 0; a < look.accessoryTaps.size(); ++a)
        EXPECT_EQ(globals["ItemNo"][a + 12], look.accessoryTaps[a] % 6) << "accessory " << a;
    EXPECT_EQ(globals["SelectedNail"], 1 + look.shapeTaps % 5);

    // The share: one call to the host, with the picture the host kept.
    int shares = 0;
    for (const auto& call : end["host"])
        shares += call["call"] == "share" && call["file"] == kSharePicture;
    EXPECT_EQ(shares, 1);
    EXPECT_TRUE(std::filesystem::exists(run.file("data") + "/demo/Pictures/Lookbella-1.png"));

    // The hand at its last visit: the design on all five nails, in the dump and on the screen.
    const nlohmann::json& hand = dumpOf(dumps, "NailHand-designed");
    ASSERT_TRUE(hand.is_object());
    EXPECT_EQ(hand["globals"]["isFromNailArt"], true);
    std::vector<const nlohmann::json*> nails;
    collectShown(hand["tree"], "FinalNail.png", nails);
    ASSERT_EQ(nails.size(), 5u);
    // The photo shoot built here, on the same screen and with the look it had in the demo.
    const nlohmann::json& atShoot = dumpOf(dumps, "PhotoShootView")["globals"];
    ASSERT_TRUE(atShoot.is_object());
    openPhotoShoot(atShoot);
    const PngPixels bareShot(screens() + "/" + shotOf(dumps, "NailHand") + ".png");
    const PngPixels handShot(screens() + "/" + shotOf(dumps, "NailHand-designed") + ".png");
    const PngPixels design(run.file("data") + "/demo/files/FinalNail.png");
    ASSERT_TRUE(bareShot.surface && handShot.surface && design.surface);
    // A colour the design holds in its middle half (the nails are turned and scaled on the hand).
    const auto inDesign = [&design](eng::Color4B c) {
        for (int y = design.surface->h / 4; y < design.surface->h * 3 / 4; ++y)
            for (int x = design.surface->w / 4; x < design.surface->w * 3 / 4; ++x)
                if (pixelAt(design, x, y).a > 240 && near(pixelAt(design, x, y), c, 12)) return true;
        return false;
    };
    for (const nlohmann::json* nail : nails) {
        const auto& box = (*nail)["box"];
        const Vec2 middle = eng::Director::get().designToView(
            {box[0].get<float>() + box[2].get<float>() / 2, box[1].get<float>() + box[3].get<float>() / 2});
        const int x = static_cast<int>(middle.x), y = static_cast<int>(middle.y);
        SCOPED_TRACE("nail at " + std::to_string(x) + "," + std::to_string(y));
        EXPECT_TRUE(inDesign(pixelAt(handShot, x, y)));
        EXPECT_FALSE(near(pixelAt(handShot, x, y), pixelAt(bareShot, x, y), 12))
            << "not the bare nail of the first visit";
    }

    // The photo: what the photo shoot makes of this look, and of none of the other looks with
    // one choice undone, pixel for pixel where that choice shows.
    const PngPixels demoPhoto(screens() + "/" + Demo::kPhotoCopy + ".png");
    const PngPixels same(photo("same"));
    ASSERT_TRUE(demoPhoto.surface && same.surface);
    ASSERT_EQ(demoPhoto.surface->w, same.surface->w);
    ASSERT_EQ(demoPhoto.surface->h, same.surface->h);
    for (const auto& [slot, item] : expectedLook(look)) {
        if (item == 0 || slot == LookRecord::GarmentSlot(6)) continue;
        SCOPED_TRACE("slot " + std::to_string(slot) + " item " + std::to_string(item));
        MaintainedItem[slot] = 0;
        const PngPixels other(photo("without-" + std::to_string(slot)));
        MaintainedItem[slot] = item;
        ASSERT_TRUE(other.surface);
        int where = 0, likeThisLook = 0;
        for (int y = 0; y < same.surface->h; y += 2)
            for (int x = 0; x < same.surface->w; x += 2) {
                const eng::Color4B with = pixelAt(same, x, y), without = pixelAt(other, x, y);
                if (distance(with, without) < 60) continue;
                ++where;
                const eng::Color4B seen = pixelAt(demoPhoto, x, y);
                likeThisLook += near(seen, with, 12) && distance(seen, with) < distance(seen, without);
            }
        EXPECT_GT(where, 10) << "the choice shows in the photo";
        EXPECT_GE(likeThisLook * 10, where * 9) << likeThisLook << " of " << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayThroughVisit,
                         ::testing::Values(Screen{"canvas", {640, 1136}}, Screen{"tall", {1080, 2340}},
                                           Screen{"wide", {1536, 2048}}),
                         CaseName());
