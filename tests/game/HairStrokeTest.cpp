// Tracing one comb stroke, the cases where a finger does something else than follow the arrow
// from its dot: starting elsewhere, leaving the path, standing still, lifting early, touching
// while no arrow shows, and the two kinds of goal. Only the trace-erasing case draws.

#include "tests/game/HairTestSupport.h"

#include "session/Dump.h"

#include <gmock/gmock.h>

#include <optional>

using namespace salon;

using namespace hairtest;

namespace {

bool parked(const eng::Node* n) {
    return n->getPosition() == hair::kParked;
}

} // namespace

class HairStroke : public HairTest {
  protected:
    // Plays strokes until `stroke` of `style` shows its arrow.
    void openAt(int style, int stroke, bool draw = false) {
        openSetup(style, {640, 1136}, draw);
        for (int b = 1; b < stroke; ++b) {
            ASSERT_TRUE(traceStroke());
            wait(1.05);
        }
        ASSERT_TRUE(setup()->pictures().arrow->isVisible());
        audio.clearCalls();
    }
    [[nodiscard]] static eng::Vec2 dot() {
        return hair::StartPosition(setup()->progress().arrowKind,
                                   setup()->pictures().arrow->getContentSize());
    }
    // Moves along `points` (arrow space) in small steps from wherever the finger was.
    void glideThrough(std::vector<eng::Vec2> points) {
        glideOnArrow(points, [] { return true; });
    }
    [[nodiscard]] std::optional<unsigned> idOf(const std::string& file) const {
        std::optional<unsigned> id;
        for (const eng::AudioCall& c : audio.calls())
            if (c.op == "playEffect" && c.file == file) id = c.id;
        return id;
    }
    [[nodiscard]] bool stopped(unsigned id) const {
        for (const eng::AudioCall& c : audio.calls())
            if (c.op == "stopEffect" && c.id == id) return true;
        return false;
    }
};

struct AwayCase {
    std::string name;
    // Where the finger goes down, from the start dot (arrow points).
    eng::Vec2 offset;
};

class HairStartAway : public HairStroke, public ::testing::WithParamInterface<AwayCase> {};

// The probe's box at the dot is 60 points wide: just outside it, the stroke never starts, even
// though the finger then follows the arrow all the way to its end.
TEST_P(HairStartAway, TouchAwayFromTheDotDoesNothingEvenAlongTheArrow) {
    openAt(1, 1);
    HairSetup* s = setup();
    const eng::Vec2 from = dot() + GetParam().offset;
    downOnArrow(from);
    EXPECT_FALSE(s->progress().tracing);
    std::vector<eng::Vec2> line = shownArrowLine();
    line.front() = from;
    glideThrough(line);
    upOnArrow(line.back());
    EXPECT_EQ(s->progress().strokeNumber, 1);
    EXPECT_TRUE(s->pictures().arrow->isVisible());
    EXPECT_EQ(s->progress().stampCount, 0);
    EXPECT_TRUE(parked(s->pictures().comb));
    EXPECT_EQ(s->pictures().probe->getPosition(), dot());
    EXPECT_TRUE(effectsPlayed().empty());
}

INSTANTIATE_TEST_SUITE_P(Spots, HairStartAway,
                         ::testing::Values(AwayCase{"below_the_dot_on_the_arrow", {0, -32}},
                                           AwayCase{"beside_the_dot", {32, 0}},
                                           AwayCase{"above_the_dot", {0, 32}}),
                         gametest::CaseName{});

TEST_F(HairStroke, TouchOnTheDotStartsTheStroke) {
    openAt(1, 1);
    HairSetup* s = setup();
    downOnArrow(dot() + eng::Vec2{-28, 28});
    EXPECT_TRUE(s->progress().tracing) << "the corner of the dot's box still counts";
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Tap Button New.mp3"});
    moveOnArrow(dot() + eng::Vec2{-28, 20});
    EXPECT_EQ(s->pictures().comb->getPosition(), s->touchPoint) << "the comb follows the finger";
    EXPECT_GT(s->progress().stampCount, 0);
}

// A move is tested with the probe where the previous move left it: the first move off the path
// still paints and carries the probe off; only the next move abandons the stroke.
TEST_F(HairStroke, PathTestUsesThePreviousMovesProbe) {
    openAt(1, 1);
    HairSetup* s = setup();
    downOnArrow(dot());
    const eng::Vec2 off{190, 200};
    moveOnArrow(off);
    EXPECT_TRUE(s->progress().tracing);
    EXPECT_EQ(s->progress().stampCount, static_cast<long>(std::ceil(dot().distance(off))));
    EXPECT_EQ(s->pictures().probe->getPosition(), off);
    const long painted = s->progress().stampCount;
    // Back onto the arrow: too late, the probe stood off the path.
    moveOnArrow({101, 200});
    EXPECT_FALSE(s->progress().tracing);
    EXPECT_EQ(s->progress().stampCount, painted);
    EXPECT_EQ(s->pictures().probe->getPosition(), dot());
    EXPECT_TRUE(parked(s->pictures().comb));
    EXPECT_EQ(s->progress().strokeNumber, 1);
}

// The first move is tested at the dot, so one long move from the dot past the end counts.
TEST_F(HairStroke, OneMoveFromTheDotPastTheEndCounts) {
    openAt(1, 1);
    downOnArrow(dot());
    moveOnArrow({101, 40});
    EXPECT_EQ(setup()->progress().strokeNumber, 2);
}

TEST_F(HairStroke, ZeroLengthMoveTestsButPaintsNothing) {
    openAt(1, 1);
    HairSetup* s = setup();
    downOnArrow(dot());
    moveOnArrow(dot());
    EXPECT_TRUE(s->progress().tracing) << "on the path";
    EXPECT_EQ(s->progress().stampCount, 0);
    EXPECT_EQ(s->pictures().probe->getPosition(), dot());
    EXPECT_EQ(s->pictures().comb->getPosition(), s->touchPoint) << "the comb still comes to the finger";
    EXPECT_EQ(timesPlayed("towel11.mp3"), 1) << "the stroke goes on";

    // Standing still off the path is tested too: the stroke is abandoned.
    const eng::Vec2 off{190, 200};
    moveOnArrow(off);
    const long painted = s->progress().stampCount;
    moveOnArrow(off);
    EXPECT_FALSE(s->progress().tracing);
    EXPECT_EQ(s->progress().stampCount, painted);
}

struct AbandonCase {
    std::string name;
    bool lift; // lift the finger, or move off the path
};

class HairAbandon : public HairStroke, public ::testing::WithParamInterface<AbandonCase> {};

// Halfway down the arrow the trace shows behind the finger; leaving the path or lifting the finger
// erases all of it at once, and the rest of the arrow does nothing until the finger starts again
// from the dot.
TEST_P(HairAbandon, TheWholeTraceGoesAtOnceAndTheStrokeStartsAgainFromTheDot) {
    openAt(1, 1, /*draw=*/true);
    HairSetup* s = setup();
    const std::vector<eng::Vec2> traced = {{101, 250}, {101, 200}, {101, 150}};
    downOnArrow(dot());
    glideThrough({dot(), {101, 150}});
    EXPECT_THAT(traceAlphaAt(traced), ::testing::Each(::testing::Gt(200)));
    EXPECT_THAT(traceAlphaAt({{101, 100}, {30, 200}}), ::testing::Each(0)) << "nothing ahead or beside";
    shot("stroke-halfway");

    if (GetParam().lift) {
        upOnArrow({101, 150});
    } else {
        moveOnArrow({101 + 40, 140});
        EXPECT_TRUE(s->progress().tracing);
        moveOnArrow({101 + 40, 130});
    }
    EXPECT_FALSE(s->progress().tracing);
    EXPECT_THAT(traceAlphaAt(traced), ::testing::Each(0));
    EXPECT_EQ(s->pictures().probe->getPosition(), dot());
    EXPECT_EQ(s->pictures().startMarker->getPosition(), dot());
    EXPECT_TRUE(parked(s->pictures().comb));

    // Going on from where it stopped does nothing.
    if (GetParam().lift) downOnArrow({101, 150});
    const long painted = s->progress().stampCount;
    glideThrough({{101, 150}, {101, 40}});
    upOnArrow({101, 40});
    EXPECT_EQ(s->progress().stampCount, painted);
    EXPECT_EQ(s->progress().strokeNumber, 1);

    EXPECT_TRUE(traceStroke()) << "from the dot again it counts";
}

INSTANTIATE_TEST_SUITE_P(Ways, HairAbandon,
                         ::testing::Values(AbandonCase{"leave_the_path", false},
                                           AbandonCase{"lift_early", true}),
                         gametest::CaseName{});

// Between strokes no arrow shows: touching where the last or the next dot stands and following
// the arrow does nothing, and a finger still down when the next arrow comes starts nothing.
TEST_F(HairStroke, TouchesBetweenStrokesDoNothing) {
    openAt(1, 1);
    HairSetup* s = setup();
    const eng::Vec2 oldDot = viewOfArrow(dot());
    EXPECT_TRUE(traceStroke());
    const long painted = s->progress().stampCount;
    audio.clearCalls();

    down(oldDot);
    move(oldDot + eng::Vec2{0, 60});
    up(oldDot + eng::Vec2{0, 60});
    // Stroke 2 stands 78 points to the right of stroke 1.
    const eng::Vec2 nextDot = oldDot + eng::Vec2{78, 0};
    down(nextDot);
    for (int i = 1; i <= 10; ++i)
        move(nextDot + eng::Vec2{0, 10.0f * static_cast<float>(i)});
    EXPECT_FALSE(s->pictures().arrow->isVisible());
    EXPECT_FALSE(s->progress().tracing);
    EXPECT_EQ(s->progress().stampCount, painted);
    EXPECT_TRUE(parked(s->pictures().comb));
    EXPECT_TRUE(effectsPlayed().empty());

    // The arrow comes while the finger is still down: moving along it starts nothing.
    wait(1.0);
    ASSERT_TRUE(s->pictures().arrow->isVisible());
    ASSERT_LT(viewOfArrow(dot()).distance(nextDot), 0.01f);
    move(nextDot + eng::Vec2{0, 110});
    move(nextDot + eng::Vec2{0, 150});
    up(nextDot + eng::Vec2{0, 150});
    EXPECT_FALSE(s->progress().tracing);
    EXPECT_EQ(s->progress().stampCount, painted);
    EXPECT_EQ(s->progress().strokeNumber, 2);
    EXPECT_TRUE(traceStroke());
}

struct GoalCase {
    std::string name;
    int style, stroke; // a stroke with the arrow kind to test
    // From the dot, through these arrow points; the finger stops on the last one.
    std::vector<eng::Vec2> way;
    bool done;
};

class HairGoal : public HairStroke, public ::testing::WithParamInterface<GoalCase> {};

// The straight arrow counts once the probe is below y 65, wherever it is across; the bent one once
// the probe's box covers (60, 73), however low it is.
TEST_P(HairGoal, StrokeCountsExactlyWhereItsGoalSays) {
    const GoalCase& c = GetParam();
    openAt(c.style, c.stroke);
    HairSetup* s = setup();
    downOnArrow(dot());
    std::vector<eng::Vec2> way = {dot()};
    way.insert(way.end(), c.way.begin(), c.way.end());
    glideOnArrow(
        way, [s] { return s->progress().tracing; }, 4);
    EXPECT_EQ(s->progress().strokeNumber, c.done ? c.stroke + 1 : c.stroke);
    EXPECT_EQ(s->pictures().arrow->isVisible(), !c.done);
    if (!c.done) {
        EXPECT_TRUE(s->progress().tracing) << "still on the path";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HairGoal,
    ::testing::Values(GoalCase{"straight_stops_above_the_line", 1, 1, {{101, 66}}, false},
                      GoalCase{"straight_crosses_the_line", 1, 1, {{101, 64}}, true},
                      GoalCase{"straight_crosses_the_line_off_middle", 1, 1, {{126, 250}, {126, 64}}, true},
                      GoalCase{"bent_stops_short", 2, 4, {{170, 112}, {98, 70}, {91, 73}}, false},
                      GoalCase{"bent_covers_the_end", 2, 4, {{170, 112}, {98, 70}, {89, 73}}, true},
                      GoalCase{"bent_low_but_off_the_end", 2, 4, {{170, 112}, {140, 60}}, false}),
    gametest::CaseName{});

// The comb sound starts at most every 0.7 s while the comb moves, and the finished stroke stops it.
TEST_F(HairStroke, CombSoundIsGatedAndStopsAtTheGoal) {
    openAt(1, 1);
    HairSetup* s = setup();
    downOnArrow(dot());
    for (int i = 0; i < 50; ++i)
        moveOnArrow(dot() + eng::Vec2{0, i % 2 ? -2.0f : 0.0f});
    EXPECT_EQ(timesPlayed("towel11.mp3"), 2) << "50 frames: at 0 and at 0.7 s";
    glideThrough({dot(), {101, 40}});
    EXPECT_EQ(s->progress().strokeNumber, 2);
    const std::optional<unsigned> id = idOf("towel11.mp3");
    ASSERT_TRUE(id);
    EXPECT_TRUE(stopped(*id));
}

// What the styling has done is in the dump's "progress": the stroke, the arrow and the finger's
// trace, after every step the hair's player makes.
TEST_F(HairTest, DumpTellsTheStrokeTheArrowAndTheTrace) {
    openPicker();
    EXPECT_EQ(BuildDump({})["progress"]["pickedStyle"], 0);
    tapChoice(5);
    EXPECT_EQ(BuildDump({})["progress"]["pickedStyle"], 5);
    wait(0.45);
    ASSERT_EQ(screen(), "HairSetup");
    nlohmann::json progress = BuildDump({})["progress"];
    EXPECT_EQ(progress["style"], 5);
    EXPECT_EQ(progress["stroke"], 1);
    EXPECT_EQ(progress["strokes"], hair::kStrokesPerStyle[5]);
    EXPECT_EQ(progress["arrowShown"], true);
    EXPECT_EQ(progress["tracing"], false);

    // The finger down on the dot: tracing, still the first stroke.
    gametest::PlayedBy styler(demo::HairPlayer(gametest::PlayedBy::noShots()), *driver);
    styler.step();
    progress = BuildDump({})["progress"];
    EXPECT_EQ(progress["tracing"], true);
    EXPECT_EQ(progress["stroke"], 1);

    ASSERT_TRUE(styler.until([] { return setup()->progress().strokeNumber == 2; }));
    progress = BuildDump({})["progress"];
    EXPECT_EQ(progress["stroke"], 2);
    EXPECT_EQ(progress["tracing"], false);
    EXPECT_EQ(progress["arrowShown"], false) << "the next arrow comes 1.0 s later";
    styler.step();
    wait(1.05);
    EXPECT_EQ(BuildDump({})["progress"]["arrowShown"], true);
    EXPECT_EQ(BuildDump({})["progress"]["arrowKind"], setup()->progress().arrowKind);
}
