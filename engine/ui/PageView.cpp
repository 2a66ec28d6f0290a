/*
 * Lays pages out in slots one view width apart and shifts the inner container to bring a slot into
 * view. Slot i belongs to the offset -i * width, and the current page is computed from the offset,
 * not stored. Jumps, timed turns and releases each choose an index, clamp it to the slots and turn
 * it into an offset.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace eng::ui {

Ptr<PageView> PageView::create() {
    return make<PageView>();
}

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setInertiaScrollEnabled(false);
}

void PageView::setContentSize(Size s) {
    ScrollView::setContentSize(s);
    layoutPages();
}

void PageView::addPage(const Ptr<Node>& page) {
    if (!page) return;
    pages_.push_back(page);
    ScrollView::addChild(page);
    layoutPages();
}

void PageView::removeAllPages() {
    for (const auto& p : pages_)
        ScrollView::removeChild(p.get());
    pages_.clear();
}

void PageView::layoutPages() {
    const Size view = getContentSize();
    const float needed = view.width * static_cast<float>(pages_.size());
    const Size inner = getInnerContainerSize();
    // The container only grows here: a larger width set from outside stays, and removing pages
    // does not shrink it.
    if (inner.width < needed) setInnerContainerSize({needed, inner.height});
    for (size_t i = 0; i < pages_.size(); ++i) {
        Node* page = pages_[i].get();
        // A page sized here no longer counts as empty, so a later resize of the view moves it but
        // keeps its size.
        if (page->getContentSize() == Size{}) page->setContentSize(view);
        const float left = view.width * static_cast<float>(i);
        if (page->isIgnoreAnchorPointForPosition()) {
            page->setPosition(left, 0);
        } else {
            const Vec2 a = page->getAnchorPoint();
            // In a view 400 wide, the page at index 2 with anchor x 0.5 goes to 800 + 200 = 1000.
            page->setPosition(left + a.x * view.width, a.y * view.height);
        }
    }
}

int PageView::slotCount() const {
    const float w = getContentSize().width;
    if (w <= 0) return 0;
    // An inner width of 1200 in a view 400 wide makes three slots, even with fewer pages added.
    const int byWidth = static_cast<int>(std::lround(getInnerContainerSize().width / w));
    return std::max(static_cast<int>(pages_.size()), byWidth);
}

int PageView::clampIndex(int index) const {
    // The inner max keeps the upper bound at 0 when there are no slots, as std::clamp needs bounds
    // in order.
    return std::clamp(index, 0, std::max(0, slotCount() - 1));
}

float PageView::slotOffset(int index) const {
    return -getContentSize().width * static_cast<float>(index);
}

int PageView::nearestSlot(float offsetX) const {
    const float w = getContentSize().width;
    if (w <= 0) return 0;
    // At width 400, an offset of -700 gives 1.75 and so slot 2.
    return clampIndex(static_cast<int>(std::lround(-offsetX / w)));
}

int PageView::getCurrentPageIndex() const {
    return slotCount() == 0 ? -1 : nearestSlot(offset().x);
}

void PageView::jumpToPage(int index) {
    setInnerContainerPosition({slotOffset(clampIndex(index)), offset().y});
}

void PageView::scrollToPage(int index, float seconds) {
    glideTo({slotOffset(clampIndex(index)), offset().y}, seconds, true);
}

void PageView::settleOn(int index) {
    const float target = slotOffset(clampIndex(index));
    const float w = getContentSize().width;
    const float distance = std::abs(target - offset().x);
    if (distance == 0 || w <= 0) return;
    // At width 400, a distance of 200 takes 0.15 seconds, while 40 would take 0.03 and is raised
    // to 0.1.
    glideTo({target, offset().y}, std::max(0.1f, kSettleSeconds * std::min(1.0f, distance / w)), true);
}

void PageView::onDragReleased(Vec2 velocity, Vec2 startOffset) {
    int target = nearestSlot(offset().x);
    if (std::abs(velocity.x) >= kFlingSpeed) {
        // Content moving left brings the next page in; a fling never turns back past the
        // page the content is nearest to.
        const int from = nearestSlot(startOffset.x);
        // A left fling from page 1 released nearest to page 2 gives max(2, 1 + 1) = 2, one page
        // and not two. An index past either end is clamped in settleOn.
        target = velocity.x < 0 ? std::max(target, from + 1) : std::min(target, from - 1);
    }
    settleOn(target);
}

void PageView::onTouchReleasedWithoutDrag() {
    // A turn that a handler started during this touch (an arrow button) goes on.
    if (!isScrolling()) settleOn(nearestSlot(offset().x));
}

void PageView::dumpExtra(nlohmann::json& out) const {
    ScrollView::dumpExtra(out);
    out["page"] = getCurrentPageIndex();
    out["pages"] = pages_.size();
}

} // namespace eng::ui
