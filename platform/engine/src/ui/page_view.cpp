// Page view.
#include "engine/ui/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/sprite.h"

namespace eng::ui {

// Shows one page at a time out of a horizontal row laid side by side in the scroll view's inner
// container. pages_ holds the order and current_ the index on show, negative when there are no
// pages. Adding, removing or resizing goes through layoutPages, which ends in showPage to move the
// container and recolour the indicator. Drags and scrollToPage go through turnTo, which also tells
// the listener. Indicator nodes match pages by index, so they are rebuilt when the number of pages
// changes.
PageView* PageView::create() { return createAutoreleased<PageView>(); }

bool PageView::init() {
    if (!ScrollView::init()) return false;
    // Calls the base version by name, because the override in this class only logs and changes
    // nothing.
    ScrollView::setDirection(Direction::HORIZONTAL);
    return true;
}

void PageView::setDirection(Direction direction) {
    if (direction != Direction::HORIZONTAL) log("### PageView: only horizontal pages are supported ###");
}

// --- pages ---

Layout* PageView::getPage(ssize_t index) const {
    if (index < 0 || index >= ssize_t(pages_.size())) return nullptr;
    return pages_[size_t(index)];
}

void PageView::addPage(Layout* page) { insertPage(page, ssize_t(pages_.size())); }

void PageView::insertPage(Layout* page, ssize_t index) {
    if (!page || page->getParent()) {
        log("### PageView: page %s ignored ###", page ? "with a parent" : "null");
        return;
    }
    index = std::clamp<ssize_t>(index, 0, ssize_t(pages_.size()));
    pages_.insert(pages_.begin() + index, page);
    getInnerContainer()->addChild(page);
    // The first page added becomes the current one.
    if (current_ < 0) current_ = 0;
    layoutPages();
    rebuildIndicator();
}

void PageView::removePage(Layout* page) {
    // Only pointers are compared, so null is turned away here, and a node that belongs elsewhere
    // is not taken from its parent.
    if (std::find(pages_.begin(), pages_.end(), page) == pages_.end()) {
        log("### PageView: not a page of this view ###");
        return;
    }
    page->removeFromParent();  // the inner container reports it
}

void PageView::removePageAtIndex(ssize_t index) {
    if (Layout* page = getPage(index)) {
        removePage(page);
    } else {
        log("### PageView: no page %zd to remove ###", index);
    }
}

void PageView::removeAllPages() { getInnerContainer()->removeAllChildren(); }

void PageView::onInnerChildRemoved(Node* child) {
    auto it = std::find(pages_.begin(), pages_.end(), child);
    if (it == pages_.end()) return;
    pages_.erase(it);
    // Keeps the index in range: with three pages and the last one current, removing a page moves
    // current_ from 2 to 1.
    current_ = pages_.empty() ? -1 : std::min(current_, ssize_t(pages_.size()) - 1);
    layoutPages();
    rebuildIndicator();
}

void PageView::onInnerChildrenCleared() {
    pages_.clear();
    current_ = -1;
    layoutPages();
    rebuildIndicator();
}

void PageView::layoutPages() {
    const Size& view = getContentSize();
    // Comes before showPage, whose offset is clamped against this size. For a 320 wide view, three
    // pages need 960, page 2 starts at 640, and showing it takes an offset of -640, exactly the
    // lowest allowed.
    setInnerContainerSize({view.width * float(pages_.size()), view.height});
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setPosition(Vec2(view.width * float(i), 0.f) + pages_[i]->getAnchorPointInPoints());
    }
    showPage(current_);
}

void PageView::showPage(ssize_t index) {
    // With no pages the index is -1, which is treated as 0 so the container rests at its origin.
    setInnerContainerPosition({-getContentSize().width * float(std::max<ssize_t>(index, 0)), 0.f});
    colourIndicator();
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    // Until setIndicatorPosition is called, the indicator follows the view's size: centred across
    // and a tenth of the way up.
    if (!indicatorPlaced_) {
        const Size& size = getContentSize();
        indicatorPosition_ = {size.width * 0.5f, size.height * 0.1f};
        if (indicator_) indicator_->setPosition(indicatorPosition_);
    }
    if (getInnerContainer()) layoutPages();
}

// --- turning ---

void PageView::setCurrentPageIndex(ssize_t index) {
    if (!getPage(index)) {
        log("### PageView: no page %zd ###", index);
        return;
    }
    // Changes the page without calling the listener, unlike scrollToPage.
    current_ = index;
    showPage(current_);
}

void PageView::turnTo(ssize_t index) {
    const ssize_t before = current_;
    current_ = index;
    // Runs even when the page stays the same, since a short drag has left the container off its
    // place and must be undone.
    showPage(current_);
    if (current_ != before && eventCallback_) {
        // The listener may drop the last outside reference to this view or set another callback,
        // so both the view and the running callback are held until it returns.
        const RefPtr<PageView> keep(this);
        const EventCallback callback = eventCallback_;
        callback(this, EventType::TURNING);
    }
}

void PageView::scrollToPage(ssize_t index) {
    if (!getPage(index)) {
        log("### PageView: no page %zd ###", index);
        return;
    }
    turnTo(index);
}

// Replaces the base class's clamping with a snap to a page. A leftward drag, negative x, leads to
// the next page, and one drag turns at most one page. When the scroll view calls a drag off it
// passes a zero delta, so the current page snaps back.
void PageView::onDragReleased(const Vec2& dragDelta) {
    if (pages_.empty()) return;
    const float turn = getContentSize().width * kTurnFraction;
    ssize_t next = current_;
    if (dragDelta.x < -turn && current_ + 1 < ssize_t(pages_.size())) ++next;
    if (dragDelta.x > turn && current_ > 0) --next;
    turnTo(next);
}

// --- indicator ---

void PageView::setIndicatorEnabled(bool enabled) {
    if (enabled == isIndicatorEnabled()) return;
    if (!enabled) {
        removeProtectedChild(indicator_.get());
        indicator_.reset();
        return;
    }
    indicator_ = Node::create();
    // The position is remembered while the indicator is off, so it can be set beforehand.
    indicator_->setPosition(indicatorPosition_);
    addProtectedChild(indicator_.get());
    rebuildIndicator();
}

void PageView::setIndicatorIndexNodesTexture(std::string_view name, TextureResType type) {
    indexTexture_ = std::string(name);
    indexTextureType_ = type;
    rebuildIndicator();
}

void PageView::setIndicatorIndexNodesColor(const Color3B& color) {
    indexColor_ = color;
    colourIndicator();
}

void PageView::setIndicatorSelectedIndexColor(const Color3B& color) {
    selectedColor_ = color;
    colourIndicator();
}

void PageView::setIndicatorSpaceBetweenIndexNodes(float space) {
    indexSpace_ = space;
    rebuildIndicator();
}

void PageView::setIndicatorPosition(const Vec2& position) {
    indicatorPosition_ = position;
    indicatorPlaced_ = true;
    if (indicator_) indicator_->setPosition(position);
}

void PageView::rebuildIndicator() {
    if (!indicator_) return;
    indicator_->removeAllChildren();
    // Each page would fail on the same picture, so the message is logged once per rebuild.
    bool warned = false;
    std::vector<Sprite*> nodes;
    for (size_t i = 0; i < pages_.size(); ++i) {
        Sprite* node = nullptr;
        if (!indexTexture_.empty()) {
            node = indexTextureType_ == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(indexTexture_)
                                                               : Sprite::create(indexTexture_);
            if (!node && !warned) {
                log("### PageView: cannot load the index node picture %s ###", indexTexture_.c_str());
                warned = true;
            }
        }
        // An empty sprite stands in for a missing picture, keeping one node per page.
        if (!node) node = Sprite::create();
        nodes.push_back(node);
    }
    const float width = nodes.empty() ? 0.f : nodes.front()->getContentSize().width;
    const float step = width + indexSpace_;
    // Centres the row on the indicator's origin: three nodes 10 wide with a space of 5 have a step
    // of 15 and sit at -15, 0 and 15. The size test keeps the unsigned subtraction from wrapping
    // when there are no pages.
    const float first = -step * float(nodes.size() > 0 ? nodes.size() - 1 : 0) * 0.5f;
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->setAnchorPoint({0.5f, 0.5f});
        nodes[i]->setPosition(first + step * float(i), 0.f);
        indicator_->addChild(nodes[i]);
    }
    colourIndicator();
}

void PageView::colourIndicator() {
    if (!indicator_) return;
    const std::vector<Node*>& nodes = indicator_->getChildren();
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Node i belongs to page i because rebuildIndicator adds the nodes in page order.
        nodes[i]->setColor(ssize_t(i) == current_ ? selectedColor_ : indexColor_);
    }
}

}  // namespace eng::ui
