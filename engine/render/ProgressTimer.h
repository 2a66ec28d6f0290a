#pragma once
// A bar that shows part of a sprite's picture: at 0 % nothing, at 100 % all of it. The visible
// part grows from the midpoint (0..1 in each axis of the picture) along the axes the change rate
// allows: a rate of (0, 1) with midpoint (0, 0) fills from the bottom upwards, (1, 0) with
// midpoint (0.5, 0.5) widens from the middle to both sides. A rate between 0 and 1 keeps that
// share of the axis hidden at 0 %. The node's size is the sprite's; its anchor is its centre.

#include "engine/core/Sprite.h"

#include <string>

namespace eng {

class ProgressTimer : public Node {
  public:
    enum class Type { Bar };

    static Ptr<ProgressTimer> create(const Ptr<Sprite>& sprite);
    // A sprite of the picture, looked up through the search folders.
    static Ptr<ProgressTimer> create(const std::string& pictureFile);
    explicit ProgressTimer(const Ptr<Sprite>& sprite);

    [[nodiscard]] const char* className() const override { return "ProgressTimer"; }

    void setType(Type t) { type_ = t; }
    [[nodiscard]] Type getType() const { return type_; }
    void setMidpoint(Vec2 m);
    [[nodiscard]] Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r);
    [[nodiscard]] Vec2 getBarChangeRate() const { return rate_; }
    // Clamped to 0..100.
    void setPercentage(float percent);
    [[nodiscard]] float getPercentage() const { return percent_; }

    // Shows another sprite; the node takes its size.
    void setSprite(const Ptr<Sprite>& sprite);
    [[nodiscard]] Sprite* getSprite() const { return sprite_.get(); }

    // The part of the picture on show, in the node's own points (origin bottom-left).
    [[nodiscard]] Rect visibleRect() const;

    void draw(DrawContext& ctx, const Affine& nodeToTarget) override;
    [[nodiscard]] const std::string* pictureName() const override {
        return sprite_ ? sprite_->pictureName() : nullptr;
    }
    void dumpExtra(nlohmann::json& out) const override;

  private:
    Ptr<Sprite> sprite_;
    Type type_ = Type::Bar;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percent_ = 0;
};

} // namespace eng
