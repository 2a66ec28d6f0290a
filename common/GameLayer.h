#pragma once
// The skeleton every screen follows: one layer of the screen's class inside a scene of its own,
// a one-touch listener from the start, the back key 2.0 s later, and the layer scaled by
// (iScaleX, iScaleY) about its centre so the 640 x 1136 design stays in proportion.
//
// A screen's init():
//     if (!GameLayer::init()) return false;
//     AdHelper::CheckLoadAds();            // menu screens; activities get it from their overlay
//     ... content ...
//     FinishSkeleton();                    // touch listener, back key timer, layer scale
//     scheduleUpdate();                    // where the screen has a per-frame update
//     return true;

#include "engine/core/Scene.h"
#include "engine/input/EventListener.h"

#include <nlohmann/json_fwd.hpp>

namespace salon {
class GameLayer : public eng::Layer {
  public:
    // Enabled from creation on; disabled while an animation must not be interrupted.
    eng::Ptr<eng::TouchListener> touchListener;
    // Absent for the first 2.0 s of the scene.
    eng::Ptr<eng::KeyListener> keyListener;
    // The last touch, in the layer's own coordinates.
    eng::Vec2 touchPoint;

    void EnableTouch();
    void DisableTouch();
    // Touches go nowhere for `seconds`, then the listener comes back on.
    void BlockTouchFor(float seconds);
    // Creates the key listener (bound to onKeyReleased) and enables it.
    void EnableKeyback();
    // Does nothing before the key listener exists.
    void DisableKeyback();

    // What the screen has done so far (an activity's group, done counts, choices), as plain
    // values: the dump writes it under "progress", so nobody reads a scene's pictures or fields
    // to learn it. A screen with nothing to tell leaves it empty.
    virtual void dumpProgress(nlohmann::json& /*out*/) const {}

  protected:
    // The shared tail of creation: touch listener, back key 2.0 s later, layer scale.
    void FinishSkeleton();

    // Touch down always takes the touch, so its moves and release come here too.
    virtual bool onTouchBegan(eng::Touch& touch);
    // Stores touchPoint and drags `draggedSprite` along when one is set.
    virtual void onTouchMoved(eng::Touch& touch);
    virtual void onTouchEnded(eng::Touch& touch);
    virtual void onKeyReleased(int keyCode);

    // A touch in this layer's coordinates.
    [[nodiscard]] eng::Vec2 toLayer(const eng::Touch& touch) const {
        return convertToNodeSpace(touch.getLocation());
    }

    // A sprite that follows the finger while set (plain reference; the layer owns it).
    eng::Node* draggedSprite = nullptr;
};

// What an activity scene does with the back key: it only switches its own key listener off;
// the activity's overlay, which hears the same key, does the navigation.
class ActivityLayer : public GameLayer {
  protected:
    void onKeyReleased(int keyCode) override;
};

// A scene holding one freshly created layer of class T. When T's creation step fails, the scene
// comes back empty.
template <class T> eng::Ptr<eng::Scene> MakeScene() {
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    eng::Ptr<T> layer = eng::make<T>();
    if (layer->init()) scene->addChild(layer);
    return scene;
}

} // namespace salon
