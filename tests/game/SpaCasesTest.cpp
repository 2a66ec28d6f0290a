// The spa facial's edge cases, each played by touch from the start of a visit: strokes and
// stamps, the rubbing rule, picking up and putting down, the rub sounds, steam and powder, the
// pimples and hairs, the eye slices and the clock, the last group and the back key.
// Only the stamp case draws; the others run without a renderer.

#include "tests/game/SpaTestSupport.h"

#include "engine/core/Random.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/particles/ParticleEmitter.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace spatest;
using namespace spa;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

constexpr int kFps = 60;

bool parked(const eng::Node* n) {
    return n->getPosition() == kParked;
}

} // namespace

class SpaCase : public SpaTest {
  protected:
    void openQuiet() { openSpa({640, 1136}, /*draw=*/false); }

    // The frames at which `file` was played since the last clearCalls().
    [[nodiscard]] std::vector<uint64_t> framesPlayed(const std::string& file) const {
        std::vector<uint64_t> at;
        for (const eng::AudioCall& c : audio.calls())
            if (c.op == "playEffect" && c.file == file) at.push_back(c.frame);
        return at;
    }
    [[nodiscard]] std::optional<unsigned> idOf(const std::string& file) const {
        std::optional<unsigned> id;
        for (const eng::AudioCall& c : audio.calls())
            if (c.op == "playEffect" && c.file == file) id = c.id;
        return id;
    }
    [[nodiscard]] bool looped(const std::string& file) const {
        for (const eng::AudioCall& c : audio.calls())
            if (c.op == "playEffect" && c.file == file) return c.loop.value_or(false);
        return false;
    }
    [[nodiscard]] bool stopped(unsigned id) const {
        for (const eng::AudioCall& c : audio.calls())
            if (c.op == "stopEffect" && c.id == id) return true;
        return false;
    }
    [[nodiscard]] static std::string burstFile() {
        const auto* burst =
            dynamic_cast<eng::ParticleEmitter*>(spa()->hints()->getChildByTag(HintAnimation::kBurstTag));
        return burst ? burst->getFileName() : "";
    }
};

// --- Strokes: one stamp on every whole point of the way, the first on the stroke's start ---

struct StrokeCase {
    std::string name;
    float length;
    long stamps;
};

class SpaStroke : public SpaCase, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(SpaStroke, StampsOnEveryWholePointFromTheStart) {
    openQuiet();
    SpaView* s = spa();
    pickUp(kSoap);
    ASSERT_EQ(s->heldTool(), kSoap);
    const long before = s->stampCount();
    move(toolAt(kSoap) + eng::Vec2{GetParam().length, 0});
    EXPECT_EQ(s->stampCount() - before, GetParam().stamps);
}

INSTANTIATE_TEST_SUITE_P(Lengths, SpaStroke,
                         ::testing::Values(StrokeCase{"zero", 0, 0}, StrokeCase{"half_a_point", 0.5f, 1},
                                           StrokeCase{"two_and_a_half", 2.5f, 3},
                                           StrokeCase{"forty_and_a_half", 40.5f, 41}),
                         gametest::CaseName());

// By the snapshot's pixels: a short stroke erases at its start, a fast stroke leaves no gaps,
// and putting the soap down and taking it up again keeps what was erased (no new snapshot).
TEST_F(SpaCase, StampsEraseTheSnapshotWithoutGapsAndSurviveAPutDown) {
    openSpa({640, 1136}, /*draw=*/true);
    SpaView* s = spa();
    const eng::Vec2 soap = toolAt(kSoap);
    const eng::Vec2 start = soap + eng::Vec2{0, 70}; // the soap's stamp stands 70 above the finger
    const eng::Vec2 aboveStart = start + eng::Vec2{0, 60};
    pickUp(kSoap);
    ASSERT_GE(snapshotAlphaAt(start), 250) << "the snapshot holds the bride's hair there";
    ASSERT_GE(snapshotAlphaAt(aboveStart), 250);

    move(soap + eng::Vec2{0.5f, 0});
    EXPECT_LE(snapshotAlphaAt(start), 8);
    EXPECT_GE(snapshotAlphaAt(aboveStart), 250) << "one stamp only, at the start";

    // One fast move across the cheeks, 180 points in a single touch event.
    const float lineY = 580, fromX = 220, toX = 400;
    const eng::Vec2 control{310, lineY}; // 70 below the stamps' line, out of their reach
    const auto stampLine = [&](float firstX) {
        std::vector<eng::Vec2> line;
        for (float x = firstX; x <= toX; x += 1)
            line.push_back({x, lineY + 70});
        return line;
    };
    const auto maxOf = [](const std::vector<int>& a) { return *std::max_element(a.begin(), a.end()); };
    const auto minOf = [](const std::vector<int>& a) { return *std::min_element(a.begin(), a.end()); };
    move({fromX, lineY});
    ASSERT_GE(snapshotAlphaAt(control), 250);
    // Beyond the reach of the stroke that led here, the line is still whole.
    ASSERT_GE(minOf(snapshotAlphaAt(stampLine(fromX + 45))), 250);
    move({toX, lineY});
    const std::vector<int> erased = snapshotAlphaAt(stampLine(fromX));
    EXPECT_LE(maxOf(erased), 8) << "a gap at x "
                                << fromX + static_cast<float>(std::max_element(erased.begin(), erased.end()) -
                                                              erased.begin());
    EXPECT_GE(snapshotAlphaAt(control), 250);

    const size_t pointsLeft = s->dummyPoints().size();
    up({toX, lineY});
    wait(kAfterPutDown);
    pickUp(kSoap);
    EXPECT_EQ(s->heldTool(), kSoap);
    EXPECT_EQ(s->dummyPoints().size(), pointsLeft);
    EXPECT_LE(maxOf(snapshotAlphaAt(stampLine(fromX))), 8);
    EXPECT_LE(snapshotAlphaAt(start), 8);
}

// --- The rubbing rule: 47 of the 50 face points, one per move, only where the probe passes ---

struct RubbingCase {
    std::string name;
    int step;  // the visit's step number
    int touch; // the panel tool touched
    int held;  // the tool that comes into the hand
    std::vector<int> readyAfter;
};

class SpaRubbing : public SpaCase, public ::testing::WithParamInterface<RubbingCase> {};

TEST_P(SpaRubbing, EndsAfterFortySevenPointsOnlyWhereTheProbePassed) {
    const RubbingCase& c = GetParam();
    openQuiet();
    SpaView* s = spa();
    playUpTo(c.step);
    pickUp(c.touch);
    ASSERT_EQ(s->heldTool(), c.held);
    ASSERT_EQ(s->dummyPoints().size(), kFacePoints.size());
    EXPECT_FLOAT_EQ(s->probe()->getScale(), 1);

    // The first three forehead points lie under one probe; one move takes only the first.
    probeTo({209, 815});
    ASSERT_EQ(s->dummyPoints().size(), 49u);
    EXPECT_EQ(s->dummyPoints().front(), kFacePoints[1]);

    while (s->dummyPoints().size() > kPointsLeftWhenDone + 1)
        probeTo(s->dummyPoints().front());
    EXPECT_EQ(s->heldTool(), c.held) << "46 points do not end the step";

    // The four left are on the lower cheeks; rubbing the forehead for long does not take them.
    for (int i = 0; i < 120; ++i)
        probeTo({220 + static_cast<float>(i % 12) * 16, 830});
    EXPECT_EQ(s->dummyPoints().size(), 4u);
    EXPECT_EQ(s->heldTool(), c.held);

    // Put down and taken up again, the step goes on where it was.
    up(s->touchPoint);
    wait(kAfterPutDown);
    pickUp(c.touch);
    ASSERT_EQ(s->heldTool(), c.held);
    EXPECT_EQ(s->dummyPoints().size(), 4u);
    EXPECT_FALSE(s->progress().snapshotPending);

    probeTo(s->dummyPoints().front());
    EXPECT_EQ(s->heldTool(), 0);
    EXPECT_THAT(s->dummyPoints(), IsEmpty());
    EXPECT_TRUE(s->progress().snapshotPending);
    wait(kAfterPutDown);
    EXPECT_EQ(burstFile(), "ToolDone.plist");
    EXPECT_THAT(readyTools(), ElementsAreArray(c.readyAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, SpaRubbing,
    ::testing::Values(RubbingCase{"soap", 1, kSoap, kSoap, {kShower}},
                      RubbingCase{"shower", 2, kShower, kShower, {}},
                      RubbingCase{"mask_bowl_1", 3, kMaskBowl1, kMaskBrush1, {kShower}},
                      RubbingCase{
                          "mask_brush_2", 8, kMaskBrush2, kMaskBrush2, {kSliceLeftTool, kSliceRightTool}}),
    gametest::CaseName());

// --- Touches that must do nothing ---

struct IdleTouchCase {
    std::string name;
    eng::Vec2 at;
};

class SpaIdleTouch : public SpaCase, public ::testing::WithParamInterface<IdleTouchCase> {};

TEST_P(SpaIdleTouch, DoesNothingAndPlaysNothing) {
    openQuiet();
    SpaView* s = spa();
    wait(2.1);
    audio.clearCalls();
    const eng::Vec2 p = GetParam().at;
    down(p);
    move(p + eng::Vec2{30, 30});
    move(p + eng::Vec2{60, 0});
    up(p + eng::Vec2{60, 0});
    wait(0.5);

    EXPECT_EQ(s->heldTool(), 0);
    EXPECT_THAT(effectsPlayed(), IsEmpty());
    for (int k = 0; k < kToolCount; ++k) {
        EXPECT_TRUE(s->tool(k)->isVisible()) << k;
        const eng::Sprite* held = s->inHand(k);
        EXPECT_TRUE(!held || parked(held)) << k;
    }
    EXPECT_TRUE(parked(s->probe()));
    EXPECT_TRUE(s->progress().snapshotPending);
    EXPECT_THAT(s->dummyPoints(), IsEmpty());
    EXPECT_TRUE(s->touchListener->isEnabled());
    EXPECT_THAT(readyTools(), ElementsAre(kSoap));
}

INSTANTIATE_TEST_SUITE_P(Phase1, SpaIdleTouch,
                         ::testing::Values(IdleTouchCase{"idle_shower", {480, 350}},
                                           IdleTouchCase{"idle_soap_dish", {80, 370}},
                                           IdleTouchCase{"where_the_pimple_remover_will_stand", {300, 370}},
                                           IdleTouchCase{"where_the_powder_puff_will_stand", {380, 340}},
                                           IdleTouchCase{"the_face", {310, 700}}),
                         gametest::CaseName());

// --- The mask bowls hand over their brushes ---

struct BowlCase {
    std::string name;
    int step;
    int touch;
    int bowl;
    int brush;
};

class SpaMaskBowl : public SpaCase, public ::testing::WithParamInterface<BowlCase> {};

TEST_P(SpaMaskBowl, PicksUpTheBrushWhichComesBackAfterThePutDown) {
    const BowlCase& c = GetParam();
    openQuiet();
    SpaView* s = spa();
    playUpTo(c.step);
    audio.clearCalls();
    const eng::Vec2 at = toolAt(c.touch);
    down(at);
    EXPECT_EQ(s->heldTool(), c.brush);
    EXPECT_FALSE(s->tool(c.brush)->isVisible());
    EXPECT_TRUE(s->tool(c.bowl)->isVisible());
    EXPECT_EQ(s->inHand(c.brush)->getPosition(), (at + eng::Vec2{35, 90}));
    EXPECT_THAT(effectsPlayed(), ElementsAre("Tap Button New.mp3"));

    up(at);
    EXPECT_EQ(s->heldTool(), 0);
    wait(0.2);
    EXPECT_FALSE(s->tool(c.brush)->isVisible());
    wait(0.2);
    EXPECT_TRUE(s->tool(c.brush)->isVisible());
    EXPECT_TRUE(parked(s->inHand(c.brush)));
}

INSTANTIATE_TEST_SUITE_P(Bowls, SpaMaskBowl,
                         ::testing::Values(BowlCase{"bowl_1", 3, kMaskBowl1, kMaskBowl1, kMaskBrush1},
                                           BowlCase{"brush_1", 3, kMaskBrush1, kMaskBowl1, kMaskBrush1},
                                           BowlCase{"bowl_2", 8, kMaskBowl2, kMaskBowl2, kMaskBrush2}),
                         gametest::CaseName());

// --- The rub sounds: at most once per gate however fast the finger moves, again once it opens ---

struct RubSoundCase {
    std::string name;
    int step;
    int tool;
    eng::Vec2 probeAt; // where the probe rubs (off the face points for rubbing tools)
    std::string sound;
    double gate;
};

class SpaRubSound : public SpaCase, public ::testing::WithParamInterface<RubSoundCase> {};

TEST_P(SpaRubSound, PlaysOncePerGate) {
    const RubSoundCase& c = GetParam();
    openQuiet();
    SpaView* s = spa();
    playUpTo(c.step);
    pickUp(c.tool);
    ASSERT_EQ(s->heldTool(), c.tool);
    audio.clearCalls();
    // A move every frame for 4 s.
    for (int i = 0; i < 4 * kFps; ++i)
        probeTo(c.probeAt + eng::Vec2{static_cast<float>(i % 2) * 6, 0});
    ASSERT_EQ(s->heldTool(), c.tool);
    const std::vector<uint64_t> at = framesPlayed(c.sound);
    ASSERT_GE(at.size(), 3u);
    const auto gateFrames = static_cast<uint64_t>(std::ceil(c.gate * kFps));
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], gateFrames) << c.sound;
        EXPECT_LE(at[i] - at[i - 1], gateFrames + 2) << c.sound;
    }
    const std::optional<unsigned> id = idOf(c.sound);
    ASSERT_TRUE(id.has_value());
    up(s->touchPoint);
    EXPECT_TRUE(stopped(*id)) << "the put-down stops the last rub sound";
}

INSTANTIATE_TEST_SUITE_P(
    Tools, SpaRubSound,
    ::testing::Values(RubSoundCase{"soap", 1, kSoap, {320, 960}, "Spa_soap rub.mp3", 1.28},
                      RubSoundCase{"mask_brush_1", 3, kMaskBrush1, {320, 960}, "Spa_shampoo rub.mp3", 1.56},
                      RubSoundCase{
                          "powder_over_the_face", 11, kPowderPuff, {310, 700}, "Spa_powder.mp3", 1.01}),
    gametest::CaseName());

// The shower's and the steamer's loops run from pick-up to put-down.
TEST_F(SpaCase, ShowerLoopStopsAtThePutDown) {
    openQuiet();
    SpaView* s = spa();
    playUpTo(2);
    audio.clearCalls();
    pickUp(kShower);
    const std::optional<unsigned> id = idOf("Spa_shower.mp3");
    ASSERT_TRUE(id.has_value());
    EXPECT_TRUE(looped("Spa_shower.mp3"));
    EXPECT_TRUE(s->pictures().showerSpray->isVisible());
    probeTo({320, 960});
    EXPECT_FALSE(stopped(*id));
    up(s->touchPoint);
    EXPECT_TRUE(stopped(*id));
    EXPECT_FALSE(s->pictures().showerSpray->isVisible());
}

// --- Steam and powder: counted only over the face, done on the 262nd counting frame ---

struct SteamCase {
    std::string name;
    int step;
    int tool;
    std::string loopSound; // empty: none at pick-up
};

class SpaSteam : public SpaCase, public ::testing::WithParamInterface<SteamCase> {};

TEST_P(SpaSteam, CountsOnlyOverTheFaceAndEndsOnThe262ndCountingFrame) {
    const SteamCase& c = GetParam();
    openQuiet();
    SpaView* s = spa();
    playUpTo(c.step);
    ASSERT_THAT(readyTools(), ::testing::Contains(c.tool));
    audio.clearCalls();
    pickUp(c.tool);
    ASSERT_EQ(s->heldTool(), c.tool);
    EXPECT_TRUE(s->progressBack()->isVisible());
    std::optional<unsigned> loopId;
    if (!c.loopSound.empty()) {
        loopId = idOf(c.loopSound);
        ASSERT_TRUE(loopId.has_value());
        EXPECT_TRUE(looped(c.loopSound));
    }

    // Beside the face (left of the face area): nothing counts.
    probeTo({150, 700});
    const int outside = s->progressTenths();
    frames(120);
    EXPECT_EQ(s->progressTenths(), outside);
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(s->handHint()->isVisible()) << "the demonstration goes on until something counts";

    // Over the face for 100 frames, then put down: the progress stays.
    probeTo(kFaceMiddle);
    frames(99);
    const int afterHundred = s->progressTenths();
    EXPECT_EQ(afterHundred, outside + 100 * kProgressPerFrame);
    EXPECT_FALSE(s->handHint()->isVisible());
    up(s->touchPoint);
    EXPECT_TRUE(!loopId || stopped(*loopId));
    wait(1.0);
    EXPECT_EQ(s->progressTenths(), afterHundred);
    EXPECT_TRUE(s->progressBack()->isVisible());

    // Taken up again, it goes on; the step ends on the frame after 261 counting frames.
    pickUp(c.tool);
    ASSERT_EQ(s->heldTool(), c.tool);
    probeTo(kFaceMiddle);
    int last = s->progressTenths();
    for (int i = 0; i < 400 && s->heldTool() == c.tool; ++i) {
        last = s->progressTenths();
        frames(1);
    }
    EXPECT_EQ(s->heldTool(), 0);
    EXPECT_EQ(last, 261 * kProgressPerFrame) << "the last count before the end";
    EXPECT_FLOAT_EQ(s->progressBar()->getPercentage(), 100);
    EXPECT_EQ(s->tool(c.tool)->getOpacity(), kIdle);
    EXPECT_FLOAT_EQ(s->probe()->getScale(), 0.5f);
    wait(0.4);
    EXPECT_EQ(burstFile(), "ToolDone.plist");
    EXPECT_FALSE(s->progressBack()->isVisible());
    wait(1.0);
    EXPECT_FLOAT_EQ(s->progressBar()->getPercentage(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tools, SpaSteam,
                         ::testing::Values(SteamCase{"steamer", 5, kSteamer, "Spa_steamer.mp3"},
                                           SteamCase{"powder_puff", 11, kPowderPuff, ""}),
                         gametest::CaseName());

// --- Pimples: one per move, the first in list order, tested with the half-size probe ---

TEST_F(SpaCase, PimplesGoOnePerMoveInListOrderUnderTheHalfSizeProbe) {
    openQuiet();
    // A visit in which two pimples lie close enough for one half-size probe (40 x 40).
    std::optional<std::pair<size_t, size_t>> pair;
    for (uint32_t seed = 1; seed < 200 && !pair; ++seed) {
        eng::Director::get().getRandom().seed(seed);
        ReplaceNo = screen::kSpa;
        ChangeView();
        frames(1);
        const auto& p = spa()->pictures().pimples;
        for (size_t i = 0; i < p.size() && !pair; ++i)
            for (size_t j = i + 1; j < p.size() && !pair; ++j) {
                const eng::Vec2 d = p[j]->getPosition() - p[i]->getPosition();
                if (std::abs(d.x) < 38 && std::abs(d.y) < 38) pair = {i, j};
            }
    }
    ASSERT_TRUE(pair.has_value());
    SpaView* s = spa();
    playUpTo(6);
    ASSERT_FLOAT_EQ(s->probe()->getScale(), 0.5f);
    audio.clearCalls();
    pickUp(kPimpleRemover);
    for (size_t i = 0; i < kPimpleCount; ++i)
        EXPECT_TRUE(s->pictures().rings[i]->isVisible()) << i;

    const auto [first, second] = *pair;
    const eng::Sprite* a = s->pictures().pimples[first].get();
    const eng::Sprite* b = s->pictures().pimples[second].get();

    // 30 points beside a pimple, away from the other: a full probe would take it, half does not.
    const eng::Vec2 beside =
        a->getPosition() + eng::Vec2{b->getPosition().x < a->getPosition().x ? 30.0f : -30.0f, 0};
    bool besideIsClear = true;
    for (const eng::Ptr<eng::Sprite>& p : s->pictures().pimples) {
        const eng::Vec2 d = p->getPosition() - beside;
        besideIsClear = besideIsClear && !(std::abs(d.x) <= 20 && std::abs(d.y) <= 20);
    }
    if (besideIsClear) {
        probeTo(beside);
        EXPECT_EQ(s->progress().doneCount, 0);
    }

    const eng::Vec2 between = (a->getPosition() + b->getPosition()) * 0.5f;
    probeTo(between);
    EXPECT_EQ(s->progress().doneCount, 1);
    EXPECT_EQ(a->getOpacity(), 254);
    EXPECT_EQ(b->getOpacity(), 255);
    EXPECT_FALSE(s->pictures().rings[first]->isVisible());
    EXPECT_TRUE(s->pictures().rings[second]->isVisible());
    EXPECT_EQ(s->pictures().pimpleBurst->getPosition(), a->getPosition());
    probeTo(between + eng::Vec2{0.5f, 0});
    EXPECT_EQ(s->progress().doneCount, 2);
    EXPECT_EQ(b->getOpacity(), 254);
    EXPECT_EQ(timesPlayed("Tap Button New.mp3"), 3) << "the pick-up and one for each pimple";

    for (const eng::Ptr<eng::Sprite>& p : s->pictures().pimples)
        if (p->getOpacity() == 255 && s->heldTool() == kPimpleRemover) probeTo(p->getPosition());
    EXPECT_EQ(s->heldTool(), 0);
    EXPECT_EQ(s->progress().doneCount, 0);
    for (size_t j = 0; j < kHairSpots.size(); ++j)
        EXPECT_EQ(s->pictures().rings[j]->getPosition(), kHairSpots[j]) << j;
    wait(kAfterPutDown);
    EXPECT_EQ(a->getOpacity(), 0);
    EXPECT_THAT(readyTools(), ElementsAre(kTweezers));
}

// --- Hairs: one per move, in list order, each taken where its ring stands ---

TEST_F(SpaCase, HairsGoOnePerMoveWhereTheirRingsStand) {
    openQuiet();
    SpaView* s = spa();
    playUpTo(7);
    audio.clearCalls();
    pickUp(kTweezers);
    for (size_t j = 0; j < 6; ++j)
        EXPECT_TRUE(s->pictures().rings[j]->isVisible()) << j;
    const auto hair = [s](size_t j) { return s->pictures().browHairs[j]->getOpacity(); };

    // On the picture of hair 3 the probe covers the spot of hair 4, so hair 4 goes.
    probeTo(kHairPictures[3]);
    EXPECT_EQ(hair(3), 255);
    EXPECT_EQ(hair(4), 254);
    EXPECT_EQ(s->progress().doneCount, 1);
    // Between spots 0 and 1 both lie under the probe: hair 0 goes first, hair 1 on the next move.
    const eng::Vec2 between = (kHairSpots[0] + kHairSpots[1]) * 0.5f;
    probeTo(between);
    EXPECT_EQ(hair(0), 254);
    EXPECT_EQ(hair(1), 255);
    probeTo(between + eng::Vec2{0.5f, 0});
    EXPECT_EQ(hair(1), 254);
    EXPECT_EQ(s->progress().doneCount, 3);
    EXPECT_EQ(timesPlayed("Spa_twizzer.mp3"), 3);

    // Lifted halfway, the rings go; taken up again, only the hairs still there show theirs.
    up(s->touchPoint);
    for (size_t j = 0; j < 6; ++j)
        EXPECT_FALSE(s->pictures().rings[j]->isVisible()) << j;
    wait(kAfterPutDown);
    pickUp(kTweezers);
    EXPECT_THAT((std::vector<bool>{s->pictures().rings[0]->isVisible(), s->pictures().rings[1]->isVisible(),
                                   s->pictures().rings[2]->isVisible(), s->pictures().rings[3]->isVisible(),
                                   s->pictures().rings[4]->isVisible(), s->pictures().rings[5]->isVisible()}),
                ElementsAre(false, false, true, true, false, true));

    probeTo(kHairSpots[3]);
    probeTo(kHairSpots[2]);
    probeTo(kHairSpots[5]);
    EXPECT_EQ(s->heldTool(), 0);
    EXPECT_EQ(s->progress().doneCount, 0);
    EXPECT_EQ(s->pictures().rings[1]->getPosition(), s->pictures().eyeSliceLeft->getPosition());
    EXPECT_EQ(s->pictures().rings[2]->getPosition(), s->pictures().eyeSliceRight->getPosition());
    wait(kGroupSlide);
    EXPECT_TRUE(s->progress().snapshotPending);
    EXPECT_EQ(s->progress().phase, 4);
}

// --- Eye slices: only on an empty eye; the second one starts the clock ---

TEST_F(SpaCase, SlicesGoOnlyOnAnEmptyEyeAndTheClockKeepsItsTimeline) {
    openQuiet();
    SpaView* s = spa();
    playUpTo(9);
    ASSERT_THAT(readyTools(), ElementsAre(kSliceLeftTool, kSliceRightTool));

    // Dropped on the cheek: nothing; the slice goes back to the panel and can be tried again.
    pickUp(kSliceLeftTool);
    EXPECT_TRUE(s->pictures().closedEyes->isVisible());
    EXPECT_TRUE(s->pictures().rings[1]->isVisible());
    EXPECT_TRUE(s->pictures().rings[2]->isVisible());
    probeTo({300, 620});
    EXPECT_EQ(s->heldTool(), kSliceLeftTool);
    up(s->touchPoint);
    EXPECT_FALSE(s->pictures().rings[1]->isVisible());
    wait(kAfterPutDown);
    EXPECT_TRUE(s->tool(kSliceLeftTool)->isVisible());
    EXPECT_FALSE(s->pictures().eyeSliceLeft->isVisible());

    // On the left eye: laid, and the panel slice stays away.
    audio.clearCalls();
    pickUp(kSliceLeftTool);
    probeTo(s->pictures().eyeSliceLeft->getPosition());
    EXPECT_TRUE(s->pictures().eyeSliceLeft->isVisible());
    EXPECT_EQ(s->heldTool(), 0);
    EXPECT_EQ(timesPlayed("Spa_cucumber.mp3"), 1);
    EXPECT_TRUE(parked(s->inHand(kSliceLeftTool)));
    up(s->touchPoint);
    wait(kAfterPutDown);
    EXPECT_FALSE(s->tool(kSliceLeftTool)->isVisible());
    EXPECT_TRUE(s->pictures().closedEyes->isVisible()) << "eyes stay closed under a slice";

    // The second slice on the eye that has one: nothing; then on the empty eye.
    pickUp(kSliceRightTool);
    EXPECT_FALSE(s->pictures().rings[1]->isVisible());
    EXPECT_TRUE(s->pictures().rings[2]->isVisible());
    probeTo(s->pictures().eyeSliceLeft->getPosition());
    EXPECT_EQ(s->heldTool(), kSliceRightTool);
    EXPECT_EQ(timesPlayed("Spa_cucumber.mp3"), 1);
    audio.clearCalls();
    probeTo(s->pictures().eyeSliceRight->getPosition());
    EXPECT_TRUE(s->pictures().eyeSliceRight->isVisible());
    EXPECT_FALSE(s->pictures().darkCircleLeft->isVisible());
    EXPECT_FALSE(s->pictures().darkCircleRight->isVisible());
    up(s->touchPoint);

    // Timeline from the second slice (the frame that laid it is 0; checks stand a few frames
    // off each moment).
    const float sliceY = s->pictures().eyeSliceLeft->getPositionY();
    wait(0.5 - 1.0 / kFps);
    EXPECT_GT(s->pictures().clockLayer->getPositionX(), -950);
    EXPECT_LT(s->pictures().clockLayer->getPositionX(), -450);
    EXPECT_FALSE(idOf("ClockTick.mp3").has_value());
    wait(0.6); // 1.1 s
    EXPECT_FLOAT_EQ(s->pictures().clockLayer->getPositionX(), -450);
    const std::optional<unsigned> tick = idOf("ClockTick.mp3");
    ASSERT_TRUE(tick.has_value());
    wait(3.8); // 4.9 s
    EXPECT_FALSE(stopped(*tick));
    EXPECT_THAT(readyTools(), IsEmpty());
    EXPECT_FLOAT_EQ(s->pictures().eyeSliceLeft->getPositionY(), sliceY);
    wait(0.2); // 5.1 s: the slices fall, the shower is ready
    EXPECT_TRUE(stopped(*tick));
    EXPECT_THAT(readyTools(), ElementsAre(kShower));
    EXPECT_LT(s->pictures().eyeSliceLeft->getPositionY(), sliceY);
    EXPECT_TRUE(s->progress().snapshotPending);
    EXPECT_TRUE(s->pictures().closedEyes->isVisible());
    EXPECT_EQ(timesPlayed("ToolDone.mp3"), 0);
    wait(0.2); // 5.3 s: awake, with praise
    EXPECT_FALSE(s->pictures().closedEyes->isVisible());
    EXPECT_TRUE(s->pictures().eyeLashes->isVisible());
    EXPECT_EQ(timesPlayed("ToolDone.mp3"), 1);
    EXPECT_LT(s->pictures().clockLayer->getPositionX(), -450) << "sliding out";
    wait(0.8); // 6.1 s
    EXPECT_GT(s->pictures().clockLayer->getPositionX(), -950);
    wait(0.2); // 6.3 s
    EXPECT_FLOAT_EQ(s->pictures().clockLayer->getPositionX(), -950);
}

// --- The last group stays; the back key waits 2.0 s ---

TEST_F(SpaCase, NextToolsInTheLastGroupChangesNothing) {
    openQuiet();
    SpaView* s = spa();
    playUpTo(11);
    ASSERT_EQ(s->progress().phase, 5);
    struct Look {
        eng::Vec2 at;
        uint8_t opacity;
        bool visible;
        bool operator==(const Look&) const = default;
    };
    const auto looks = [s] {
        std::vector<Look> l;
        for (int k = 0; k < kToolCount; ++k) {
            const eng::Sprite* t = s->tool(k);
            l.push_back({t->getPosition(), t->getOpacity(), t->isVisible()});
        }
        return l;
    };
    const std::vector<Look> before = looks();
    s->nextTools();
    wait(3.0);
    EXPECT_EQ(s->progress().phase, 5);
    EXPECT_TRUE(looks() == before);
    EXPECT_THAT(toolsOnScreen(), ElementsAre(kPowderBox, kPowderPuff));
    EXPECT_THAT(readyTools(), ElementsAre(kPowderPuff));
}

TEST_F(SpaCase, BackKeyDoesNothingInTheFirstTwoSeconds) {
    openQuiet();
    wait(1.0);
    driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
    frames(5);
    EXPECT_EQ(screen(), "SpaView");
    EXPECT_EQ(ReplaceNo, screen::kSpa);
    EXPECT_EQ(spa()->keyListener, nullptr);
    wait(1.0); // 2.1 s after the start
    ASSERT_NE(spa()->keyListener, nullptr);
    driver->keyRelease(static_cast<int>(eng::KeyCode::Back));
    frames(2);
    EXPECT_EQ(screen(), "Loading");
    EXPECT_EQ(ReplaceNo, screen::kLevels);
    wait(1.1);
    EXPECT_EQ(screen(), "LevelScreen");
}
