// The grown-ups' gate before every link out of the game: the link opens only after the right
// answer; a wrong digit, the close button, a tap beside the card or the back key close it and
// open nothing; random taps over it never get through.

#include "GateTestSupport.h"
#include "MenuTestSupport.h"

#include "common/GrownUpGateTexts.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "menus/HomeScreen.h"
#include "menus/IconAd.h"
#include "platform/Links.h"

#include <random>

using namespace salon;

namespace gametest {
namespace {

class GrownUpGateTest : public MenuTest {
  public:
    HomeScreen* home() { return running<HomeScreen>(); }
    GrownUpGate* gate() { return GrownUpGate::OpenOver(home()); }
    // Every call that leaves the game.
    int linksOpened() const { return hostCalls("openURL") + hostCalls("rate"); }
    // The home screen with its column settled and the back key listening.
    void settle(eng::Size screenSize = {640, 1136}) {
        launch(screenSize, /*ads=*/false);
        seconds(3.5);
    }
    void openGateWith(const std::string& link) {
        if (link == "icon")
            tap(home()->iconAd->frame);
        else if (link == "privacy")
            tap(home()->privacyButton);
        else if (link == "rate")
            tap(home()->rateButton);
        else
            tap(home()->moreButton);
    }
};

struct LinkCase {
    std::string name;
    std::string link;
    std::string hostCall;
    std::string url; // empty: the host call has none (the rating page is the host's)
};

class GateBeforeLink : public GrownUpGateTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(GateBeforeLink, OpensTheLinkOnlyAfterTheRightAnswer) {
    const LinkCase& c = GetParam();
    settle();
    // The game the icon shows at the tap is the one whose page opens.
    const std::string shownGame = home()->iconAd->icon->getName();
    openGateWith(c.link);
    ASSERT_NE(gate(), nullptr);
    EXPECT_EQ(linksOpened(), 0);

    // Part of the answer opens nothing yet.
    const std::array<int, GrownUpGate::kDigits> asked = gate()->asked();
    for (int i = 0; i + 1 < GrownUpGate::kDigits; ++i) {
        tap(gate()->key(asked.at(static_cast<size_t>(i))));
        ASSERT_NE(gate(), nullptr);
        EXPECT_EQ(gate()->tapped(), i + 1);
    }
    EXPECT_EQ(linksOpened(), 0);
    tap(gate()->key(asked.back()));

    EXPECT_EQ(gate(), nullptr);
    ASSERT_EQ(hostCalls(c.hostCall), 1);
    EXPECT_EQ(linksOpened(), 1);
    std::string url = c.url;
    if (c.link == "icon") url += shownGame;
    if (!url.empty()) {
        EXPECT_EQ((*lastHostCall(c.hostCall))["url"], url);
    }
    // Still the home screen, and it takes taps again.
    EXPECT_EQ(screen(), "HomeScreen");
    openGateWith(c.link);
    EXPECT_NE(gate(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Home, GateBeforeLink,
                         ::testing::Values(LinkCase{"privacy", "privacy", "openURL", links::kPrivacyPolicy},
                                           LinkCase{"rate", "rate", "rate", ""},
                                           LinkCase{"more_games", "more", "openURL", links::kDeveloperPage},
                                           LinkCase{"cross_promotion_icon", "icon", "openURL",
                                                    links::kStoreDetailsPage}),
                         CaseName{});

TEST_F(GrownUpGateTest, AsksFourDifferentDigitsWrittenOutAsWords) {
    settle();
    tap(home()->privacyButton);
    ASSERT_NE(gate(), nullptr);
    const std::array<int, GrownUpGate::kDigits> asked = gate()->asked();
    std::string words;
    for (size_t i = 0; i < asked.size(); ++i) {
        EXPECT_GE(asked.at(i), 1);
        EXPECT_LE(asked.at(i), 9);
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(asked.at(i), asked.at(j));
        words += (i ? gate_texts::kWordSeparator : "") +
                 std::string(gate_texts::kNumberWords.at(static_cast<size_t>(asked.at(i))));
    }
    bool shown = false;
    for (const auto& child : gate()->getChildren())
        if (const auto* label = dynamic_cast<const eng::Label*>(child.get());
            label && label->getString() == words)
            shown = true;
    EXPECT_TRUE(shown) << words;
}

// --- Ways out that open nothing ---

struct CloseCase {
    std::string name;
    std::function<void(GrownUpGateTest&)> act;
};

class GateClosed : public GrownUpGateTest, public ::testing::WithParamInterface<CloseCase> {
  public:
    void tapNode(const eng::Node* n) { tap(n); }
    void tapDesign(eng::Vec2 p) { tapView(viewPointOfDesign(p)); }
    void back() {
        driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
        frames(1);
    }
    int wrongDigit(int right) const { return right % 9 + 1; }
};

TEST_P(GateClosed, ClosesAndOpensNothing) {
    settle();
    tap(home()->moreButton);
    ASSERT_NE(gate(), nullptr);
    GetParam().act(*this);
    EXPECT_EQ(gate(), nullptr);
    seconds(1);
    EXPECT_EQ(linksOpened(), 0);
    // Nor does the back key that closed it ask to quit.
    EXPECT_EQ(hostCalls("nativeAlert"), 0);
    EXPECT_EQ(screen(), "HomeScreen");
}

INSTANTIATE_TEST_SUITE_P(
    Home, GateClosed,
    ::testing::Values(
        CloseCase{"wrong_first_digit",
                  [](GrownUpGateTest& test) {
                      auto& g = static_cast<GateClosed&>(test);
                      GrownUpGate* gate = GrownUpGate::OpenOver(g.home());
                      g.tapNode(gate->key(g.wrongDigit(gate->asked()[0])));
                  }},
        CloseCase{"wrong_last_digit",
                  [](GrownUpGateTest& test) {
                      auto& g = static_cast<GateClosed&>(test);
                      const auto asked = GrownUpGate::OpenOver(g.home())->asked();
                      for (int i = 0; i + 1 < GrownUpGate::kDigits; ++i)
                          g.tapNode(GrownUpGate::OpenOver(g.home())->key(asked.at(static_cast<size_t>(i))));
                      // The first digit again: a right key, at the wrong moment.
                      g.tapNode(GrownUpGate::OpenOver(g.home())->key(asked[0]));
                  }},
        CloseCase{"close_button",
                  [](GrownUpGateTest& test) {
                      auto& g = static_cast<GateClosed&>(test);
                      g.tapNode(GrownUpGate::OpenOver(g.home())->closeButton());
                  }},
        CloseCase{"tap_beside_the_card",
                  [](GrownUpGateTest& test) {
                      static_cast<GateClosed&>(test).tapDesign({30, 60});
                  }},
        CloseCase{"back_key", [](GrownUpGateTest& test) { static_cast<GateClosed&>(test).back(); }}),
    CaseName{});

TEST_F(GrownUpGateTest, TakesEveryTouchSoNothingUnderItIsPressed) {
    settle();
    tap(home()->privacyButton);
    ASSERT_NE(gate(), nullptr);
    // The play button lies under the card's left side, beside the keys; a tap there is the
    // card's, not play's.
    const eng::Vec2 play{100, 560};
    ASSERT_TRUE(gate()->card()->getBoundingBox().containsPoint(play));
    ASSERT_TRUE(home()->playButton->getBoundingBox().containsPoint(play));
    for (int d = 1; d <= GrownUpGate::kKeys; ++d)
        ASSERT_FALSE(gate()->key(d)->getBoundingBox().containsPoint(play));
    tapView(viewPointOfDesign(play));
    seconds(2);
    EXPECT_EQ(screen(), "HomeScreen");
    EXPECT_NE(gate(), nullptr);
}

// --- A monkey over the gate ---

struct MonkeyCase {
    std::string name;
    eng::Size screenSize;
};

class GateMonkey : public GrownUpGateTest, public ::testing::WithParamInterface<MonkeyCase> {};

TEST_P(GateMonkey, RandomTapsNeverOpenALink) {
    settle(GetParam().screenSize);
    eng::Director::get().getRandom().seed(2718);
    std::mt19937 monkey(31415);
    int passed = 0, opened = 0;
    constexpr int kGates = 150;
    for (int g = 0; g < kGates; ++g) {
        GrownUpGate* gate = GrownUpGate::Ask(home(), [&passed] { ++passed; });
        ASSERT_NE(gate, nullptr);
        ++opened;
        // Mostly on the card, where the keys are; now and then anywhere on the screen.
        const eng::Rect card = gate->card()->getWorldBoundingBox();
        const eng::Size win = eng::Director::get().getWinSize();
        for (int t = 0; t < 40 && GrownUpGate::OpenOver(home()); ++t) {
            std::uniform_real_distribution<float> u(0, 1);
            const bool onCard = u(monkey) < 0.9f;
            const eng::Vec2 p = onCard ? eng::Vec2{card.minX() + u(monkey) * card.size.width,
                                                   card.minY() + u(monkey) * card.size.height}
                                       : eng::Vec2{u(monkey) * win.width, u(monkey) * win.height};
            tapView(viewPointOfDesign(p));
        }
        GrownUpGate::CloseOver(home());
    }
    EXPECT_EQ(opened, kGates);
    EXPECT_EQ(passed, 0);
    EXPECT_EQ(linksOpened(), 0);
    EXPECT_EQ(screen(), "HomeScreen");
}

INSTANTIATE_TEST_SUITE_P(Shapes, GateMonkey,
                         ::testing::Values(MonkeyCase{"phone", {640, 1136}},
                                           MonkeyCase{"tall_phone", {1080, 2340}},
                                           MonkeyCase{"tablet", {1536, 2048}}),
                         CaseName{});

} // namespace
} // namespace gametest
