#pragma once
// The bride's eyes in an activity: closed, the eyelids picture shows and the lashes hide.

#include "engine/core/Sprite.h"

namespace salon {
struct Eyes {
    eng::Sprite* closed = nullptr;
    eng::Sprite* lashes = nullptr;

    void close() const {
        closed->setVisible(true);
        lashes->setVisible(false);
    }
    void open() const {
        closed->setVisible(false);
        lashes->setVisible(true);
    }
};

} // namespace salon
