// The nail level played by script, as `salon --headless --script` plays it, through the menus
// into level 5 and back: the first visit's bare nails, the ring button six times, five shape
// changes, a colour bigger than the nail, the finished design on all five nails now and on a
// later visit, and a new run that starts with bare nails again. Dumps and shots are read back.
// Where a finger lands on the nail scenes comes from the same layout built in this process.

#include "tests/game/NailTestSupport.h"

#include "engine/io/Settings.h"
#include "state/StoredSettings.h"

#include <cmath>

using namespace salon;

using namespace nailtest;

namespace {

const nlohmann::json* findPicture(const nlohmann::json& node, const std::string& picture) {
    if (node.is_null()) return nullptr;
    if (node["picture"].is_string() && node["picture"] == picture) return &node;
    for (const auto& c : node["children"])
        if (const nlohmann::json* f = findPicture(c, picture)) return f;
    return nullptr;
}

// Every node of the dumped tree showing a picture whose name ends in `tail`.
void collectPictures(const nlohmann::json& node, const std::string& tail,
                     std::vector<const nlohmann::json*>& out) {
    if (node.is_null()) return;
    if (node["picture"].is_string()) {
        const std::string p = node["picture"];
        if (p.size() >= tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0)
            out.push_back(&node);
    }
    for (const auto& c : node["children"])
        collectPictures(c, tail, out);
}
size_t countPictures(const nlohmann::json& dump, const std::string& tail) {
    std::vector<const nlohmann::json*> found;
    collectPictures(dump["tree"], tail, found);
    return found.size();
}

// A tap in screen pixels of the 640 x 1136 screen, at a design point.
std::string tapAt(eng::Vec2 design) {
    return "tap " + std::to_string(std::lround(design.x)) + " " +
           std::to_string(std::lround(1136 - design.y)) + "\n";
}
std::string tapOn(const nlohmann::json& node) {
    const nlohmann::json& box = node["box"];
    return tapAt(
        {box[0].get<float>() + box[2].get<float>() * 0.5f, box[1].get<float>() + box[3].get<float>() * 0.5f});
}
eng::Vec2 middleOf(const eng::Node* n) {
    const eng::Rect b = n->getWorldBoundingBox();
    return {b.midX(), b.midY()};
}

// Where the player taps on the two nail scenes, read from the scenes built in this process.
struct NailSpots {
    eng::Vec2 ring, finger, next, firstNail;
    std::array<eng::Vec2, 5> tools;
    eng::Vec2 shape, finish;
    std::array<eng::Vec2, 5> nailMiddles;
    eng::Vec2 bigNail;
};

class NailSpotsScout : public NailTest {
  public:
    void TestBody() override {}
    NailSpots scout() {
        SetUp();
        NailSpots s;
        openHand();
        s.ring = middleOf(hand()->pictures().accessoryButtons[0]);
        s.finger = middleOf(hand()->pictures().fingerButton);
        s.next = middleOf(hand()->pictures().overlay->nextButton);
        s.firstNail = middleOf(hand()->pictures().nails[0]);
        for (size_t i = 0; i < 5; ++i)
            s.nailMiddles[i] = hand()->pictures().nails[i]->convertToWorldSpace(
                {hand()->pictures().nails[i]->getContentSize().width / 2,
                 hand()->pictures().nails[i]->getContentSize().height / 2});
        tap(hand()->pictures().fingerButton);
        wait(0.6);
        for (size_t f = 0; f < 5; ++f)
            s.tools[f] = middleOf(art()->pictures().toolButtons[f]);
        s.shape = middleOf(art()->pictures().shapeButton);
        s.finish = middleOf(art()->pictures().finishButton);
        s.bigNail = art()->pictures().nailMask->getPosition();
        TearDown();
        return s;
    }
};

} // namespace

class NailVisit : public ::testing::Test {
  protected:
    void SetUp() override {
        NailSpotsScout scout;
        spots = scout.scout();
    }

    // The settings of a player who has opened level 5.
    void seedSettings(const engtest::TempDir& dir) const {
        std::filesystem::create_directories(dir.file("data"));
        eng::Settings s;
        s.open(dir.file("data/settings.txt"));
        s.setBool(settings_key::kIsFirstTime, true);
        s.setBool(settings_key::kRemoveAds, false);
        s.setInt(settings_key::kUnlockLevel, 5);
        s.setInt(settings_key::kNewOpenLevel, 1);
        ASSERT_TRUE(s.flush());
    }

    static gametest::SalonRun play(const engtest::TempDir& dir, const std::string& script) {
        return gametest::runSalon(dir, script, "--screen 640x1136 --ads none --seed 5");
    }

    // Home, play, bride 1, the level screen's page 2 and level 5, found step by step from dumps.
    std::string entry() {
        std::string steps = "wait 3\ntap 130 548\nwait 3\ndump scout.json\n";
        const auto next = [&](const std::string& picture, const std::string& more) {
            engtest::TempDir scout;
            seedSettings(scout);
            const gametest::SalonRun run = play(scout, steps);
            EXPECT_EQ(run.exitCode, 0) << run.log;
            const nlohmann::json dump = gametest::readDump(scout, "scout.json");
            const nlohmann::json* node = dump.is_object() ? findPicture(dump["tree"], picture) : nullptr;
            EXPECT_NE(node, nullptr) << picture << " in " << dump.value("scene", "?");
            if (!node) return false;
            steps.replace(steps.find("dump scout.json\n"), 16, tapOn(*node) + more + "dump scout.json\n");
            return true;
        };
        if (!next("Selection1.png", "wait 3\n") || !next("Btnnext.png", "wait 1.5\n") ||
            !next("Level_5.png", "wait 1.5\n"))
            return {};
        steps.replace(steps.find("dump scout.json\n"), 16, "");
        return steps;
    }

    NailSpots spots;
};

TEST_F(NailVisit, ByScriptFromTheMenusToFiveDesignedNailsAndANewRunWithBareOnes) {
    const std::string in = entry();
    ASSERT_FALSE(in.empty());
    std::string script = in + "dump hand-first.json\nshot hand-first.png\n";
    for (int t = 1; t <= 6; ++t)
        script += tapAt(spots.ring) + "wait 0.3\ndump ring-" + std::to_string(t) + ".json\n";
    script += tapAt(spots.finger) + "wait 0.7\ndump art-fresh.json\n";
    for (int change = 1; change <= 5; ++change) {
        for (size_t f : {0u, 1u, 4u})
            script += tapAt(spots.tools[f]) + "wait 0.05\n";
        script +=
            "wait 0.3\n" + tapAt(spots.shape) + "wait 0.3\ndump shape-" + std::to_string(change) + ".json\n";
    }
    script += "wait 3\nshot art-bare.png\n" + tapAt(spots.tools[0]) + "wait 3\nshot art-colour.png\n";
    script += tapAt(spots.finish) + "wait 1.2\ndump hand-design.json\nshot hand-design.png\n";
    // Out to the level screen and in again: it opens on level 5's page.
    script += tapAt(spots.next) + "wait 3\ndump levels.json\n";
    engtest::TempDir dir;
    seedSettings(dir);
    gametest::SalonRun run = play(dir, script);
    ASSERT_EQ(run.exitCode, 0) << run.log;

    for (const char* kept : {"hand-first.png", "art-colour.png", "hand-design.png"})
        std::filesystem::copy_file(dir.file(kept), shotDir() + "/visit-" + kept,
                                   std::filesystem::copy_options::overwrite_existing);

    // The first visit: bare nails, no accessory.
    const nlohmann::json first = gametest::readDump(dir, "hand-first.json");
    ASSERT_EQ(first["scene"], "NailHand");
    EXPECT_EQ(countPictures(first, "NANail1.png"), 5u);
    const Picture firstShot = Picture::load(dir.file("hand-first.png"));
    const Picture bareNail = shipped(NailHand::kBareNail);
    ASSERT_TRUE(firstShot.ok() && bareNail.ok());
    for (eng::Vec2 m : spots.nailMiddles)
        EXPECT_TRUE(near(firstShot.at(static_cast<int>(m.x), 1135 - static_cast<int>(m.y)),
                         bareNail.at(bareNail.width() / 2, bareNail.height() / 2), 12));

    // The ring: items 1 to 5, then none, a burst each time.
    for (int t = 1; t <= 6; ++t) {
        SCOPED_TRACE("ring tap " + std::to_string(t));
        const nlohmann::json d = gametest::readDump(dir, "ring-" + std::to_string(t) + ".json");
        ASSERT_TRUE(d.is_object());
        EXPECT_EQ(d["globals"]["ItemNo"][12], t % 6);
        const nlohmann::json* ring =
            findPicture(d["tree"], "NAItem2" + std::to_string(t % 6 == 0 ? 5 : t) + ".png");
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ((*ring)["visible"], t != 6);
        const nlohmann::json* burst = nullptr;
        for (const auto& c : d["tree"]["children"][0]["children"])
            if (c["class"] == "ParticleEmitter" && c["position"] == (*ring)["position"]) burst = &c;
        EXPECT_NE(burst, nullptr) << "a burst on the ring";
    }

    // Five shape changes: shapes 2, 3, 4, 5, 1, each with its layers cleared.
    EXPECT_EQ(gametest::readDump(dir, "art-fresh.json")["scene"], "NailArt");
    for (int change = 1; change <= 5; ++change) {
        const nlohmann::json d = gametest::readDump(dir, "shape-" + std::to_string(change) + ".json");
        const int shape = change % 5 + 1;
        EXPECT_EQ(d["globals"]["SelectedNail"], shape);
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(d["globals"]["ItemNo"][slot], 0);
        EXPECT_NE(findPicture(d["tree"], numbered("NANailWhite%d.png", shape)), nullptr);
    }

    // The colour, bigger than the nail, shows inside the outline only.
    const Picture bare = Picture::load(dir.file("art-bare.png")),
                  coloured = Picture::load(dir.file("art-colour.png"));
    ASSERT_TRUE(bare.ok() && coloured.ok());
    const OutlineChanges changes = changesOver(1, spots.bigNail, bare, coloured);
    EXPECT_EQ(changes.outside, 0);
    EXPECT_GT(changes.inside, changes.insidePoints * 9 / 10);
    const std::string saved = dir.file("data/files/FinalNail.png");
    EXPECT_EQ(savedNailDiffers(saved, 1, spots.bigNail, coloured), 0);

    // The hand: the design on all five nails.
    const nlohmann::json designed = gametest::readDump(dir, "hand-design.json");
    EXPECT_EQ(designed["scene"], "NailHand");
    EXPECT_EQ(designed["globals"]["isFromNailArt"], true);
    EXPECT_EQ(countPictures(designed, "FinalNail.png"), 5u);
    const Picture designShot = Picture::load(dir.file("hand-design.png")), design = Picture::load(saved);
    ASSERT_TRUE(designShot.ok() && design.ok());
    for (eng::Vec2 m : spots.nailMiddles)
        EXPECT_TRUE(near(designShot.at(static_cast<int>(m.x), 1135 - static_cast<int>(m.y)),
                         design.at(design.width() / 2, design.height() / 2), 16));

    // A later visit from the level screen shows it again.
    const nlohmann::json levels = gametest::readDump(dir, "levels.json");
    ASSERT_EQ(levels["scene"], "LevelScreen");
    const nlohmann::json* level5 = findPicture(levels["tree"], "Level_5.png");
    ASSERT_NE(level5, nullptr);
    script += tapOn(*level5) + "wait 1.5\ndump hand-later.json\n";
    engtest::TempDir again;
    seedSettings(again);
    run = play(again, script);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json later = gametest::readDump(again, "hand-later.json");
    EXPECT_EQ(later["scene"], "NailHand");
    EXPECT_EQ(countPictures(later, "FinalNail.png"), 5u);

    // A new run with the same data: bare nails though the design is still in the folder; the
    // nail art finished at once writes the bare nail.
    const std::string fresh = in + "dump hand-new.json\n" + tapAt(spots.finger) +
                              "wait 3\nshot art-new.png\n" + tapAt(spots.finish) +
                              "wait 1.2\ndump hand-bare.json\n";
    run = play(again, fresh);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json newRun = gametest::readDump(again, "hand-new.json");
    EXPECT_EQ(newRun["scene"], "NailHand");
    EXPECT_EQ(newRun["globals"]["isFromNailArt"], false);
    EXPECT_EQ(countPictures(newRun, "NANail1.png"), 5u);
    EXPECT_EQ(countPictures(newRun, "FinalNail.png"), 0u);
    const nlohmann::json bareDesign = gametest::readDump(again, "hand-bare.json");
    EXPECT_EQ(countPictures(bareDesign, "FinalNail.png"), 5u);
    const Picture artNew = Picture::load(again.file("art-new.png"));
    ASSERT_TRUE(artNew.ok());
    EXPECT_EQ(savedNailDiffers(again.file("data/files/FinalNail.png"), 1, spots.bigNail, artNew), 0);
}
