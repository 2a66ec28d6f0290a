#pragma once
// A button made of pictures: normal, pressed and disabled (an empty name shows the normal
// picture instead). Its size is the normal picture's, its anchor its centre, and its hit box its
// own content rectangle; only a button that is visible, with visible ancestors, and not scrolled
// out of a clipping scroll view can be pressed.
//
// Touch events: Began when pressed, Moved for every move of that finger, Ended when released
// inside (followed by the click), Cancelled when released outside or when a scroll or page view
// around the button takes the touch over for a drag.

#include "engine/core/Node.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Texture.h"

#include <functional>
#include <string>

namespace eng::ui {

class ScrollView;

enum class TouchEventType { Began, Moved, Ended, Cancelled };

class Button : public Node {
  public:
    using TouchCallback = std::function<void(Button* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Button* sender)>;

    static Ptr<Button> create(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "");
    Button();

    [[nodiscard]] const char* className() const override { return "Button"; }

    // Pictures by file name, through the search folders. The normal picture sets the size,
    // unless a size was given: then the pictures are stretched to it.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& name);
    void loadTexturePressed(const std::string& name);
    void loadTextureDisabled(const std::string& name);

    void setTouchCallback(TouchCallback cb) { touchCallback_ = std::move(cb); }
    void setClickCallback(ClickCallback cb) { clickCallback_ = std::move(cb); }

    // A button with touch off or disabled takes no touches; lower listeners get them.
    void setTouchEnabled(bool on);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool on);
    [[nodiscard]] bool isSwallowTouches() const;
    // Press zoom: the button (with its children) is drawn slightly larger while held. It changes
    // neither its scale nor its hit box.
    void setPressedActionEnabled(bool on) { zoomOnPress_ = on; }
    [[nodiscard]] bool isPressedActionEnabled() const { return zoomOnPress_; }
    void setZoomScale(float extra) { zoomExtra_ = extra; }
    [[nodiscard]] float getZoomScale() const { return zoomExtra_; }
    // Disabling also shows the disabled look; enabling shows the normal one again.
    void setEnabled(bool on);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // The look alone: false shows the disabled picture.
    void setBright(bool on) { bright_ = on; }
    [[nodiscard]] bool isBright() const { return bright_; }
    // Held down with the finger on it.
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }

    // `world` in design points: whether a touch there would press this button now.
    [[nodiscard]] bool hitTest(Vec2 world) const;

    // A scroll or page view around the button takes the touch under way: the button lets it go
    // and reports Cancelled.
    void cancelTouchForParent();

    // A size given here stays when the pictures change.
    void setContentSize(Size s) override;

    void visit(DrawContext& ctx, const Affine& parentToTarget) override;
    void draw(DrawContext& ctx, const Affine& nodeToTarget) override;
    void onEnter() override;
    [[nodiscard]] const std::string* pictureName() const override;
    void dumpExtra(nlohmann::json& out) const override;

  private:
    struct Picture {
        std::string name;
        Ptr<Texture> texture;
    };

    bool touchBegan(Touch& touch);
    void touchMoved(Touch& touch);
    void touchEnded(Touch& touch, bool cancelledBySystem);
    void report(TouchEventType type);
    void letGo();
    [[nodiscard]] ScrollView* enclosingScrollView() const;
    [[nodiscard]] const Picture& shownPicture() const;
    static void load(Picture& picture, const std::string& name);

    Picture normal_, pressed_, disabled_;
    Ptr<TouchListener> listener_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    bool touchEnabled_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool zoomOnPress_ = true;
    bool sizeGiven_ = false;
    float zoomExtra_ = 0.1f;
    bool tracking_ = false;    // this button follows the touch under way
    bool highlighted_ = false; // ... and the finger is on it
    int touchId_ = 0;
};

} // namespace eng::ui
