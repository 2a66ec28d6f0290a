// The bath's stand-ins line up for every bride: the targets the tools must reach lie where the
// bride is drawn (soap bubbles and face points on her face, under the mask; shampoo bubbles on
// her hair or her head), the closed lids land on her eyes, and a whole visit by the listed
// positions plays to the next button. No drawing.

#include "tests/game/BathTestSupport.h"
#include "tests/game/PicturePart.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

using namespace bathtest;
using namespace bath;
using picturetest::kOpaque;
using picturetest::Part;

class BathLineUp : public BathTest, public ::testing::WithParamInterface<int> {};

TEST_P(BathLineUp, TargetsLieOnTheBrideAndTheVisitPlaysThrough) {
    // Drawn for its screenshots only: one per bride with her foam on.
    openBath({640, 1136}, true, GetParam());
    BathView* b = bath();
    const Part bust(b->pictures().character), mask(b->pictures().mask);
    const auto world = [b](eng::Vec2 layerPoint) { return b->convertToWorldSpace(layerPoint); };

    for (eng::Vec2 p : kFacePoints) {
        EXPECT_GE(bust.alphaAt(world(p)), kOpaque) << "face point " << p.x << ", " << p.y << " off the face";
        EXPECT_GE(mask.alphaAt(world(p)), kOpaque) << "face point " << p.x << ", " << p.y << " off the mask";
    }
    for (eng::Vec2 p : kSoapBubbles) {
        const eng::Vec2 at = world(p + eng::Vec2{0, kBubbleShift});
        EXPECT_GE(bust.alphaAt(at), kOpaque) << "soap bubble " << p.x << ", " << p.y << " off the face";
    }
    // The foam rings her head: the shampoo bubbles stand within about a bubble of her (her hair,
    // or her neck below a short or pinned-up hairdo). The ring is laid out for shoulder-length
    // hair, so beside a bob or buns its lowest outer bubbles float a little further out; a head
    // misplaced by a bubble's width leaves many more away from her.
    int away = 0;
    const float reach = 60;
    for (eng::Vec2 p : kShampooBubbles) {
        const eng::Vec2 centre = p + eng::Vec2{0, kBubbleShift};
        bool nearHer = false;
        for (float r = 0; r <= reach && !nearHer; r += reach / 3)
            for (int step = 0; step < 16 && !nearHer; ++step) {
                const float turn = static_cast<float>(step) * 3.14159265f / 8;
                nearHer = bust.alphaAt(world(centre + eng::Vec2{r * std::cos(turn), r * std::sin(turn)})) >=
                          kOpaque;
            }
        away += nearHer ? 0 : 1;
    }
    EXPECT_LE(away, 5) << "of " << kShampooBubbles.size();

    // The lids, on the scene layer at the bride's scale, land on the eye whites inside her layer.
    const eng::Rect lidBox = b->pictures().closedEyes->getBoundingBox();
    const eng::Vec2 whitesCentre = b->convertToNodeSpace(
        b->pictures().characterLayer->convertToWorldSpace(b->pictures().eyeWhite->getPosition()));
    EXPECT_NEAR(lidBox.midX(), whitesCentre.x, 4);
    EXPECT_NEAR(lidBox.midY(), whitesCentre.y, 8);

    playUpTo(2);
    playStep();
    shotInto("bath-shots", "bride-" + std::to_string(GetParam()) + "-shampoo");
    playStep();
    wait(kPhaseChange);
    playStep();
    playStep();
    wait(kPhaseChange);
    ASSERT_EQ(b->progress().phase, 4);
    shotInto("bath-shots", "bride-" + std::to_string(GetParam()) + "-mask");
    playStep();
    ASSERT_FALSE(b->pictures().mask->isVisible());
    playStep();
    wait(1.5);
    EXPECT_GT(b->hints()->nextButton->getScale(), 0.85f);
}

INSTANTIATE_TEST_SUITE_P(Brides, BathLineUp, ::testing::Range(1, kBrideCount + 1));
