// The cross-promotion icon: a start that follows the random seed, one step every 4.0 s round the
// six games, and a tap that opens the store page of the game shown at that moment.

#include "GateTestSupport.h"
#include "MenuTestSupport.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "menus/HomeScreen.h"
#include "menus/IconAd.h"
#include "platform/Links.h"

#include <set>

using namespace salon;

namespace gametest {
namespace {

struct Game {
    const char* storeId;
    const char* picture;
};
const Game kGames[IconAd::kGameCount] = {
    {"com.quillbyte.amberlune", "iAd_amberlune.png"}, {"com.marlowix.fizzwick", "iAd_fizzwick.png"},
    {"com.quillbyte.corvella", "iAd_corvella.png"},   {"com.quillbyte.tamsique", "iAd_tamsique.png"},
    {"com.quillbyte.brindlow", "iAd_brindlow.png"},   {"com.tindrel.quorrel", "iAd_quorrel.png"},
};

class IconAdTest : public MenuTest {
  protected:
    IconAd* iconAd() {
        HomeScreen* home = running<HomeScreen>();
        return home ? home->iconAd : nullptr;
    }
    // Tag, picture and name agree on one game; its index, or -1.
    static int shownGame(const IconAd* ad) {
        const int tag = ad->icon->getTag();
        if (tag < 0 || tag >= IconAd::kGameCount) return -1;
        const Game& g = kGames[tag];
        if (*ad->icon->pictureName() != g.picture || ad->icon->getName() != g.storeId) return -1;
        return tag;
    }
};

TEST_F(IconAdTest, TheFirstGameFollowsTheSeed) {
    launch({640, 1136}, /*ads=*/false);
    std::set<int> starts;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        eng::Director::get().getRandom().seed(seed);
        const eng::Ptr<IconAd> first = IconAd::create();
        eng::Director::get().getRandom().seed(seed);
        const eng::Ptr<IconAd> again = IconAd::create();
        ASSERT_NE(shownGame(first.get()), -1) << seed;
        EXPECT_EQ(shownGame(again.get()), shownGame(first.get())) << "seed " << seed << " repeats";
        starts.insert(shownGame(first.get()));
    }
    EXPECT_GE(starts.size(), 3u);
}

TEST_F(IconAdTest, StepsToTheNextGameEveryFourSecondsAndIsBackAfterSix) {
    launch({640, 1136}, /*ads=*/false);
    IconAd* ad = iconAd();
    const int start = shownGame(ad);
    ASSERT_NE(start, -1);
    // Half a period in, so each check sits between two changes.
    seconds(2);
    EXPECT_EQ(shownGame(ad), start);
    for (int changes = 1; changes <= 6; ++changes) {
        seconds(IconAd::kChangeEvery);
        EXPECT_EQ(shownGame(ad), (start + changes) % IconAd::kGameCount) << changes << " changes";
    }
    EXPECT_EQ(shownGame(ad), start);
}

class IconAdTap : public IconAdTest, public ::testing::WithParamInterface<int> {};

TEST_P(IconAdTap, OpensTheStorePageOfTheGameShown) {
    const int changes = GetParam();
    launch({640, 1136}, /*ads=*/false);
    IconAd* ad = iconAd();
    seconds(2 + IconAd::kChangeEvery * static_cast<double>(changes));
    const int shown = shownGame(ad);
    ASSERT_NE(shown, -1);
    tap(ad->frame);
    // The store opens once a grown-up has answered the gate, at the game shown at the tap.
    EXPECT_EQ(hostCalls("openURL"), 0);
    ASSERT_TRUE(answerGate(ad->getParent(), [this](const eng::Node* n) { tap(n); }));
    ASSERT_EQ(hostCalls("openURL"), 1);
    EXPECT_EQ((*lastHostCall("openURL"))["url"],
              std::string(links::kStoreDetailsPage) + kGames[shown].storeId);
}

INSTANTIATE_TEST_SUITE_P(Home, IconAdTap, ::testing::Values(0, 1, 5), NumberCase{"after_changes"});

} // namespace
} // namespace gametest
