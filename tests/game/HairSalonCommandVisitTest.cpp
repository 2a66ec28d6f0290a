// The hair level played from the home screen by touch in this process, then the same touches and
// waits handed to the `salon` command as a script: both end on the styling scene with the
// finished style and the next button. Long: labelled slow.

#include "tests/game/HairTestSupport.h"

#include "engine/io/Settings.h"
#include "state/StoredSettings.h"

#include <filesystem>

using namespace salon;

using namespace hairtest;

namespace {

// The first node of the running scene showing `picture` (and, when given, with `tag`).
const eng::Node* findShowing(const eng::Node* n, const std::string& picture,
                             int tag = eng::Node::kInvalidTag) {
    const std::string* p = n->pictureName();
    if (p && *p == picture && (tag == eng::Node::kInvalidTag || n->getTag() == tag)) return n;
    for (const auto& c : n->getChildren())
        if (const eng::Node* f = findShowing(c.get(), picture, tag)) return f;
    return nullptr;
}

// The first dumped node showing `picture`.
const nlohmann::json* findDumped(const nlohmann::json& n, const std::string& picture) {
    if (n.is_null()) return nullptr;
    if (n.value("picture", nlohmann::json()).is_string() && n["picture"] == picture) return &n;
    for (const auto& c : n["children"])
        if (const nlohmann::json* f = findDumped(c, picture)) return f;
    return nullptr;
}

} // namespace

class HairSalonCommandVisit : public HairTest {
  protected:
    // Taps the middle of what shows `picture`, as the player would.
    void tapShowing(const std::string& picture, int tag = eng::Node::kInvalidTag) {
        const eng::Node* n = findShowing(scene(), picture, tag);
        ASSERT_NE(n, nullptr) << picture << " on " << screen();
        const eng::Rect box = n->getWorldBoundingBox();
        const eng::Vec2 at = eng::Director::get().designToView({box.midX(), box.midY()});
        down(at);
        up(at);
    }
};

TEST_F(HairSalonCommandVisit, TheSalonCommandPlaysTheSameVisitToTheSameEnd) {
    launch({640, 1136}, /*ads=*/false);
    eng::Director::get().getSettings().setInt(settings_key::kUnlockLevel, 4);
    wait(3);
    tapShowing("Play.png");
    wait(3);
    ASSERT_EQ(screen(), "SelectionScreen");
    tapShowing("Selection1.png", 1);
    wait(3);
    ASSERT_EQ(screen(), "LevelScreen");
    tapShowing("Level_4.png", 4);
    wait(1);
    ASSERT_EQ(screen(), "HairPopup");
    tapChoice(2);
    wait(0.5);
    ASSERT_EQ(screen(), "HairSetup");
    for (int b = 1; b <= 10; ++b) {
        ASSERT_TRUE(traceStroke()) << "stroke " << b;
        wait(1.05);
    }
    wait(2.1);
    ASSERT_GT(setup()->pictures().overlay->nextButton->getScale(), 0.8f);

    const engtest::TempDir dir;
    {
        // The same store the visit above played with: opened up to level 4.
        std::filesystem::create_directories(dir.file("data"));
        eng::Settings store;
        store.open(dir.file("data") + "/settings.txt");
        store.setBool(settings_key::kIsFirstTime, true);
        store.setInt(settings_key::kUnlockLevel, 4);
        ASSERT_TRUE(store.flush());
    }
    const gametest::SalonRun run =
        gametest::runSalon(dir, script.str() + "dump end.json\n", "--ads none --seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const nlohmann::json end = gametest::readDump(dir, "end.json");
    ASSERT_FALSE(end.is_null());
    EXPECT_EQ(end["scene"], "HairSetup");
    EXPECT_NE(findDumped(end["tree"], "HSHair_2_11.png"), nullptr) << "the finished bun";
    const nlohmann::json* next = findDumped(end["tree"], "Btnnext.png");
    ASSERT_NE(next, nullptr);
    EXPECT_GT((*next)["scale"][0].get<double>(), 0.8);
    EXPECT_EQ(end["settings"]["UnlockLevel"], 5);
}
