#pragma once
// The scene-graph node: a transform, a look (opacity, tint, visibility), children ordered by z,
// and everything that lives and dies with it: actions, timers, the per-frame update and input
// listeners. A node removed from the running scene stops; a destroyed node never fires again.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {

class Action;
class EventListener;
class Renderer;

// What a node's visit hands its children: where they are drawn and how opaque the target is.
struct DrawContext {
    Renderer* renderer = nullptr;
};

class Node : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    static Ptr<Node> create() { return make<Node>(); }
    Node();
    ~Node() override;

    // The class name shown in tree dumps; each screen class answers its own name.
    [[nodiscard]] virtual const char* className() const { return "Node"; }

    // --- Tree ---
    // Accepts a Ptr or a plain pointer; the parent takes its own reference.
    void addChild(const Ptr<Node>& child);
    void addChild(const Ptr<Node>& child, int z);
    void addChild(const Ptr<Node>& child, int z, int tag);
    void addChild(const Ptr<Node>& child, int z, const std::string& name);
    void removeFromParent();
    // Removing a child stops its subtree (actions, timers, listeners) unless `cleanup` is false.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag);
    void removeAllChildren();
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    [[nodiscard]] Node* getParent() const { return parent_; }
    // Children in drawing order (z, then order of adding).
    [[nodiscard]] const std::vector<Ptr<Node>>& getChildren() const;
    [[nodiscard]] size_t getChildrenCount() const { return children_.size(); }

    // --- Properties ---
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition({x, y}); }
    [[nodiscard]] Vec2 getPosition() const { return position_; }
    [[nodiscard]] float getPositionX() const { return position_.x; }
    [[nodiscard]] float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    void setAnchorPoint(Vec2 a);
    [[nodiscard]] Vec2 getAnchorPoint() const { return anchor_; }
    [[nodiscard]] Vec2 getAnchorPointInPoints() const {
        return {anchor_.x * size_.width, anchor_.y * size_.height};
    }
    // Layers and scenes sit by their bottom-left corner; the anchor is only their pivot.
    void setIgnoreAnchorPointForPosition(bool ignore);
    [[nodiscard]] bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(Size s);
    [[nodiscard]] Size getContentSize() const { return size_; }

    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    [[nodiscard]] float getScale() const { return scaleX_; }
    [[nodiscard]] float getScaleX() const { return scaleX_; }
    [[nodiscard]] float getScaleY() const { return scaleY_; }

    void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return rotation_; }

    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    [[nodiscard]] uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    [[nodiscard]] Color3B getColor() const { return color_; }
    void setVisible(bool v) { visible_ = v; }
    [[nodiscard]] bool isVisible() const { return visible_; }

    void setTag(int t) { tag_ = t; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setName(const std::string& n) { name_ = n; }
    [[nodiscard]] const std::string& getName() const { return name_; }
    void setLocalZOrder(int z);
    [[nodiscard]] int getLocalZOrder() const { return z_; }

    // --- Geometry ---
    [[nodiscard]] const Affine& getNodeToParentTransform() const;
    [[nodiscard]] Affine getNodeToWorldTransform() const;
    [[nodiscard]] Affine getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 local) const {
        return getNodeToWorldTransform().apply(local);
    }
    // The axis-aligned box of the content rectangle in the parent's space.
    [[nodiscard]] Rect getBoundingBox() const;
    // The same box in world (design) space.
    [[nodiscard]] Rect getWorldBoundingBox() const;

    // --- Actions ---
    // Starts the action now ("to" actions read their start value here); it steps from the next frame on.
    Action* runAction(const Ptr<Action>& action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    // Top-level actions still unfinished: screens use it as "busy".
    [[nodiscard]] int getNumberOfRunningActions() const;

    // --- Scheduling ---
    using TimerCallback = std::function<void(float)>;
    void scheduleUpdate();
    void unscheduleUpdate();
    [[nodiscard]] bool isUpdateScheduled() const { return updateScheduled_; }
    virtual void update(float /*dt*/) {}
    // Scheduling a key again replaces the earlier timer of that key and starts counting anew.
    void scheduleOnce(TimerCallback cb, float delay, const std::string& key);
    void schedule(TimerCallback cb, float interval, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllTimers();
    [[nodiscard]] bool isScheduled(const std::string& key) const;

    // --- Input ---
    void addEventListener(const Ptr<EventListener>& listener);
    void removeEventListener(EventListener* listener);
    void removeAllEventListeners();
    [[nodiscard]] const std::vector<Ptr<EventListener>>& getEventListeners() const { return listeners_; }

    // --- Lifecycle ---
    virtual void onEnter();
    virtual void onExit();
    [[nodiscard]] bool isRunning() const { return running_; }
    // Stops actions, timers and listeners of the whole subtree; a node gone from the tree stays silent.
    void cleanup();

    // --- Drawing ---
    // Draws the subtree with `parentToTarget` mapping this node's parent space into the target.
    virtual void visit(DrawContext& ctx, const Affine& parentToTarget);
    virtual void draw(DrawContext& /*ctx*/, const Affine& /*nodeToTarget*/) {}

    // --- Frame driving (the director calls these) ---
    void stepActions(float dt, uint64_t frame);
    void stepTimers(float dt, uint64_t frame);
    [[nodiscard]] bool hasFrameWork() const {
        return !actions_.empty() || !timers_.empty() || updateScheduled_;
    }

    // --- Dump ---
    // Writes this node and its subtree as the engine's JSON tree format.
    void dump(nlohmann::json& out) const;
    // The picture a node shows, for dumps (sprites answer their file name).
    [[nodiscard]] virtual const std::string* pictureName() const { return nullptr; }
    virtual void dumpExtra(nlohmann::json& /*out*/) const {}

    [[nodiscard]] uint32_t arrivalOrder() const { return arrival_; }

  protected:
    void markTransformDirty() { transformDirty_ = true; }
    void sortChildrenIfNeeded() const;

  private:
    struct Timer {
        std::string key;
        TimerCallback callback;
        float interval = 0;
        float elapsed = 0;
        bool repeat = false;
        bool cancelled = false;
        uint64_t startFrame = 0;
    };

    void attach(Node* child, int z);
    void detach(Node* child, bool doCleanup);
    void sweepActions();
    void sweepTimers();

    Node* parent_ = nullptr;
    mutable std::vector<Ptr<Node>> children_;
    mutable bool reorderDirty_ = false;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    mutable Affine transform_;
    mutable bool transformDirty_ = true;

    uint8_t opacity_ = 255;
    Color3B color_;
    bool visible_ = true;
    int tag_ = kInvalidTag;
    std::string name_;
    int z_ = 0;
    uint32_t arrival_ = 0;

    std::vector<Ptr<Action>> actions_;
    int actionsStepping_ = 0;
    std::vector<Timer> timers_;
    int timersStepping_ = 0;
    bool updateScheduled_ = false;
    std::vector<Ptr<EventListener>> listeners_;
    bool running_ = false;
};

} // namespace eng
