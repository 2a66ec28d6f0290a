#include "tests/game/SpaTestSupport.h"

using namespace spatest;

TEST_F(SpaTest, Smoke) {
    openSpa({640, 1136});
    wait(2);
    shot("smoke-start");
    pickUp(spa::kSoap);
    rubFace(toolAt(spa::kSoap) + eng::Vec2{0, 0}, 1);
    shot("smoke-soap");
}
