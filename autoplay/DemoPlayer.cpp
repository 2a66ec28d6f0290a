/*
 * Turns a player's touches into script commands and picks the player for a screen. Finger only
 * appends to the caller's list, so positions are worked out while a step is being built, not when
 * its commands run. Down, move and up share one conversion from a node's space through world space
 * to view pixels.
 */
#include "autoplay/DemoPlayer.h"

#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

namespace salon {
namespace {

ScriptCommand Command(ScriptCommand::Kind kind, std::vector<double> numbers) {
    ScriptCommand c;
    c.kind = kind;
    c.numbers = std::move(numbers);
    return c;
}

} // namespace

// The one-frame wait after each touch keeps successive moves a frame apart.
void Finger::touch(ScriptCommand::Kind kind, const eng::Node* space, eng::Vec2 p) {
    const eng::Vec2 view = eng::Director::get().designToView(space->convertToWorldSpace(p));
    out_.push_back(Command(kind, {view.x, view.y}));
    frame();
}

void Finger::down(const eng::Node* space, eng::Vec2 p) {
    touch(ScriptCommand::Kind::Down, space, p);
}

void Finger::move(const eng::Node* space, eng::Vec2 p) {
    touch(ScriptCommand::Kind::Move, space, p);
}

void Finger::up(const eng::Node* space, eng::Vec2 p) {
    touch(ScriptCommand::Kind::Up, space, p);
}

// The start point is left out: 30 points at step 12 give n = 3, so moves land at 10, 20 and 30. A
// zero distance still sends one move.
void Finger::glide(const eng::Node* space, eng::Vec2 from, eng::Vec2 to, float step) {
    const int n = std::max(1, static_cast<int>(std::ceil(from.distance(to) / step)));
    for (int i = 1; i <= n; ++i)
        move(space, from.lerp(to, static_cast<float>(i) / static_cast<float>(n)));
}

// Adds no wait, so callers add their own where the press needs time.
void Finger::tap(const eng::Node* node) {
    const eng::Rect box = node->getWorldBoundingBox();
    const eng::Vec2 view = eng::Director::get().designToView({box.midX(), box.midY()});
    out_.push_back(Command(ScriptCommand::Kind::Tap, {view.x, view.y}));
}

void Finger::wait(double seconds) {
    out_.push_back(Command(ScriptCommand::Kind::Wait, {seconds}));
}

void Finger::frame() {
    wait(static_cast<double>(eng::Director::get().getAnimationInterval()));
}

// Null counts as not shown, as does a button still scaled to 0.85 or less.
bool NextButtonShown(const eng::Node* nextButton) {
    return nextButton && nextButton->isVisible() && nextButton->getScaleX() > 0.85f;
}

// Doesn't check that the button is up. The shot comes before the tap, which leaves the screen.
void LeaveByNext(const eng::Node* nextButton, const DemoPlayer::Shot& shot, Finger& f,
                 const std::string& what) {
    f.add(shot(what));
    f.tap(nextButton);
    f.wait(1);
}

// `look` must outlive the player: the hand and nail art players keep a reference to it.
std::unique_ptr<DemoPlayer> DemoPlayer::For(const std::string& screen, const DemoLook& look, Shot shot) {
    if (screen == "SpaView") return demo::SpaPlayer(std::move(shot));
    if (screen == "BathView") return demo::BathPlayer(std::move(shot));
    if (screen == "HairPopup") return demo::HairPickerPlayer(look);
    if (screen == "HairSetup") return demo::HairPlayer(std::move(shot));
    if (screen == "NailHand") return demo::HandPlayer(look, std::move(shot));
    if (screen == "NailArt") return demo::NailArtPlayer(look, std::move(shot));
    if (screen == "MakeOver") return demo::MakeupPlayer(look, std::move(shot));
    if (screen == "Dressup") return demo::DressupPlayer(look, std::move(shot));
    if (screen == "PhotoShootView") return demo::PhotoPlayer(std::move(shot));
    return nullptr;
}

} // namespace salon
