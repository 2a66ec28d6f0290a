// The spa's and the bath's steps, as a child's finger plays them.

#include "autoplay/ToolPlayers.h"

#include <array>

namespace salon {
void SpaToolPlayer::work(SpaView* s, int held, Finger& f) {
    const eng::Vec2 offset = s->probeOffset(held);
    if (!s->dummyPoints().empty()) {
        // Rubbing: over the next face point still to rub.
        probeTo(s, s->dummyPoints().front(), offset, f);
        return;
    }
    switch (held) {
    case spa::kSteamer:
    case spa::kPowderPuff:
        // Held over the face while the bar fills.
        if (at_ != kFaceMiddle - offset) probeTo(s, kFaceMiddle, offset, f);
        f.wait(0.25);
        return;
    case spa::kPimpleRemover:
        for (size_t i = 0; i < s->pictures().pimples.size(); ++i)
            if (!s->progress().pimplesTaken[i]) {
                probeTo(s, s->pictures().pimples[i]->getPosition(), offset, f);
                return;
            }
        break;
    case spa::kTweezers:
        probeTo(s, spa::kHairSpots[hairSpot_++ % spa::kHairSpots.size()], offset, f);
        return;
    case spa::kSliceLeftTool:
    case spa::kSliceRightTool:
        // Laid on the eye, then let go.
        probeTo(s,
                (held == spa::kSliceLeftTool ? s->pictures().eyeSliceLeft : s->pictures().eyeSliceRight)
                    ->getPosition(),
                offset, f);
        liftFinger(s, f);
        f.wait(kAfterPutDown);
        return;
    default:
        break;
    }
    f.frame();
}

eng::Vec2 BathToolPlayer::strokeOffset(const BathView* b, int held) {
    if (held == bath::kMask) return bath::kMaskStamp;
    if (held == bath::kShower && !b->dummyPoints().empty()) return bath::kRinseStamp;
    return b->probeOffset(held);
}

eng::Vec2 BathToolPlayer::waterSpot(const BathView* b, int i) {
    const eng::Rect box = b->pictures().flowerAreas[static_cast<size_t>(i) % 3]->getBoundingBox();
    // Each area's flowers spread over it, as a child's taps would, instead of piling up.
    constexpr std::array<eng::Vec2, 5> kSpread = {
        eng::Vec2{0.5f, 0.5f}, {0.22f, 0.3f}, {0.78f, 0.7f}, {0.25f, 0.75f}, {0.75f, 0.28f}};
    const eng::Vec2 at = kSpread[static_cast<size_t>(i / 3) % kSpread.size()];
    return {box.minX() + at.x * box.size.width, box.minY() + at.y * box.size.height};
}

bool BathToolPlayer::pickable(BathView* b, int k) const {
    // The basket is tapped once it has arrived; the picture beside the mask never reacts.
    if (k == bath::kFlowers) return b->progress().basket == Basket::Waiting;
    return b->pickable(k);
}

void BathToolPlayer::startStep(BathView* b, Finger& f) {
    const std::optional<int> k = readyTool(b);
    if (!k) return;
    if (*k == bath::kFlowers) {
        // A tap on the basket, then flowers dropped on the water, round the three areas.
        f.tap(b->tool(bath::kFlowers));
        for (int i = 0; i < bath::kFlowerCount; ++i) {
            const eng::Vec2 spot = waterSpot(b, i);
            f.down(b, spot);
            f.up(b, spot);
        }
        f.wait(0.3);
        return;
    }
    pickUp(b, *k, f);
    if (*k == bath::kWaterColour) {
        // Carried onto the arrow hand, it pours by itself.
        f.glide(b, at_, kPourFinger, 20);
        at_ = kPourFinger;
        liftFinger(b, f);
        f.wait(kAfterPour);
    }
}

void BathToolPlayer::work(BathView* b, int held, Finger& f) {
    if (!b->dummyPoints().empty()) {
        // The mask laid on, or rinsed off, stroke by stroke from its stamp.
        probeTo(b, b->dummyPoints().front(), strokeOffset(b, held), f);
        return;
    }
    // Shampoo and soap bring the bubbles out, the shower washes them away.
    const bool reveal = held != bath::kShower;
    const std::vector<bool>& shown = b->progress().bubblesShown;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != reveal) {
            probeTo(b, b->pictures().bubbles[i]->getPosition(), b->probeOffset(held), f);
            return;
        }
    f.frame();
}

namespace demo {
std::unique_ptr<DemoPlayer> SpaPlayer(DemoPlayer::Shot shot) {
    return std::make_unique<SpaToolPlayer>(std::move(shot));
}
std::unique_ptr<DemoPlayer> BathPlayer(DemoPlayer::Shot shot) {
    return std::make_unique<BathToolPlayer>(std::move(shot));
}
} // namespace demo

} // namespace salon
