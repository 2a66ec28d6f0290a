#pragma once
// Horizontal pages of the view's size side by side. The finger drags the pages; on release the
// view settles on the page nearest to the middle of the view, or on the neighbouring page in
// the direction of a quick fling. The current page is the one nearest to the middle, at every
// moment (also while a scroll passes over pages).
//
// A page sits in its slot with its anchor at the same relative point of the slot: a centred
// picture in the middle, a picture anchored at the middle of its bottom edge on the middle of
// the slot's bottom edge, a layer at the slot's lower-left corner. A page with no size of its
// own is given the view's size.

#include "engine/ui/ScrollView.h"

#include <vector>

namespace eng::ui {

class PageView : public ScrollView {
  public:
    // A release faster than this (points per second) turns to the neighbouring page.
    static constexpr float kFlingSpeed = 300;
    // Settling on a page takes at most this long (a full page), less for shorter distances.
    static constexpr float kSettleSeconds = 0.3f;

    static Ptr<PageView> create();
    PageView();

    [[nodiscard]] const char* className() const override { return "PageView"; }

    void addPage(const Ptr<Node>& page);
    void removeAllPages();
    [[nodiscard]] const std::vector<Ptr<Node>>& getPages() const { return pages_; }
    [[nodiscard]] size_t getPageCount() const { return pages_.size(); }

    // The page nearest to the middle of the view; -1 when there are no pages.
    [[nodiscard]] int getCurrentPageIndex() const;
    // Shows the page at once.
    void setCurrentPageIndex(int index) { jumpToPage(index); }
    void jumpToPage(int index);
    // Turns to the page over `seconds` of game time, arriving exactly then.
    void scrollToPage(int index, float seconds);

    void setContentSize(Size s) override;
    void dumpExtra(nlohmann::json& out) const override;

  protected:
    void onDragReleased(Vec2 velocity, Vec2 startOffset) override;
    void onTouchReleasedWithoutDrag() override;

  private:
    // Page slots: the pages added, or as many as the inner container is wide, if more.
    [[nodiscard]] int slotCount() const;
    [[nodiscard]] int clampIndex(int index) const;
    [[nodiscard]] int nearestSlot(float offsetX) const;
    [[nodiscard]] float slotOffset(int index) const;
    void layoutPages();
    void settleOn(int index);

    std::vector<Ptr<Node>> pages_;
};

} // namespace eng::ui
