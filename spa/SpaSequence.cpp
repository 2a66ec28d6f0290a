// How the visit moves from tool group to tool group, and the scene's demonstration hand.

#include "spa/SpaView.h"

#include "common/HintAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace eng;
using namespace spa;

namespace {
constexpr float kSlideTime = 1.0f;
constexpr float kHandWait = 0.5f;
constexpr float kHandJumpTime = 0.8f;
constexpr float kHandJumpHeight = 100;
constexpr float kHandTilt = 30;
constexpr float kHandStepTime = 0.4f;
} // namespace

void SpaView::slide(int k, float delay, Ptr<Action> then) {
    const float w = Director::get().getWinSize().width;
    std::vector<act::ActionPtr> steps;
    if (delay > 0) steps.push_back(act::delay(delay));
    steps.push_back(act::moveBy(kSlideTime, {-2 * w, 0}));
    if (then) steps.push_back(then);
    tool(k)->runAction(act::sequence(std::move(steps)));
}

void SpaView::nextTools() {
    const float w = Director::get().getWinSize().width;
    const Vec2 showerHome = toolHome[kShower];
    switch (phase) {
    case 1:
        slide(kSoapDish, 0);
        slide(kSoap, 0);
        tool(kShower)->runAction(act::sequence({
            act::moveBy(kSlideTime, {-2 * w, 0}),
            act::place({showerHome.x + 2 * w, showerHome.y}),
            act::moveBy(kSlideTime, {-2 * w, 0}),
            act::call([this] {
                setReady(kMaskBrush1);
                setReady(kMaskBowl1);
                phase = 2;
                HandHint(kHandAtMask1, 0);
            }),
        }));
        slide(kMaskBowl1, kSlideTime);
        slide(kMaskBrush1, kSlideTime);
        break;
    case 2:
        slide(kMaskBowl1, 0);
        slide(kMaskBrush1, 0);
        // Waits off the right edge for group 4, which it joins beside the slices.
        tool(kShower)->runAction(act::sequence({
            act::moveBy(kSlideTime, {-2 * w, 0}),
            act::place({showerHome.x + 2 * w + kShowerPhase4Shift, showerHome.y}),
        }));
        slide(kSteamer, kSlideTime);
        slide(kPimpleRemover, kSlideTime);
        slide(kTweezers, kSlideTime, act::call([this] {
                  setReady(kSteamer);
                  HandHint(kHandAtSteamer, 0);
                  phase = 3;
              }));
        break;
    case 3:
        slide(kSteamer, 0);
        slide(kPimpleRemover, 0);
        slide(kTweezers, 0, act::call([this] {
                  for (int k = kMaskBowl2; k <= kSliceRightTool; ++k)
                      slide(k, 0);
                  slide(kShower, 0, act::call([this] {
                            setReady(kMaskBowl2);
                            setReady(kMaskBrush2);
                            HandHint(kHandAtMask2, 0);
                            phase = 4;
                        }));
              }));
        break;
    case 4:
        for (int k = kMaskBowl2; k <= kSliceRightTool; ++k)
            slide(k, 0);
        slide(kShower, 0, act::call([this] {
                  slide(kPowderBox, 0);
                  slide(kPowderPuff, 0, act::call([this] {
                            HandHint(kHandAtPowder, 0);
                            setReady(kPowderPuff);
                            phase = 5;
                        }));
              }));
        break;
    default:
        // The last group stays until the visit ends.
        break;
    }
}

void SpaView::HandHint(Vec2 position, int /*type*/) {
    handHint->stopAllActions();
    handHint->setVisible(true);
    std::vector<act::ActionPtr> pass = {
        act::rotateTo(0, 0),
        act::place(position),
        act::delay(kHandWait),
        act::spawn({act::jumpTo(kHandJumpTime, kHandJumpTarget, kHandJumpHeight, 1),
                    act::rotateTo(kHandJumpTime, kHandTilt)}),
    };
    for (Vec2 to : kHandPath)
        pass.push_back(act::moveTo(kHandStepTime, to));
    pass.push_back(act::place(position));
    handHint->runAction(act::repeatForever(act::sequence(std::move(pass))));
}
