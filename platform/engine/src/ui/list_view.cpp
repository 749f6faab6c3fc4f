// List view.
#include "engine/ui/list_view.h"

#include <algorithm>

#include "engine/log.h"

namespace eng::ui {

// Stacks widgets in a row or column inside the scroll view's inner container. items_ holds the
// order, while the container holds the nodes as children; removal goes through the container,
// whose callbacks then update items_. Changes to items, margin, gravity, direction or size end in
// doLayout, which sizes the container and positions each item afresh.
ListView* ListView::create() { return createAutoreleased<ListView>(); }

bool ListView::init() {
    if (!ScrollView::init()) return false;
    doLayout();
    return true;
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    doLayout();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    doLayout();
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

// --- items ---

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, ssize_t(items_.size())); }

void ListView::insertCustomItem(Widget* item, ssize_t index) {
    if (!item || item->getParent()) {
        log("### ListView: item %s ignored ###", item ? "with a parent" : "null");
        return;
    }
    // Out-of-range positions are pulled in: with three items, 9 appends and -1 inserts at the
    // front.
    index = std::clamp<ssize_t>(index, 0, ssize_t(items_.size()));
    // Listed before it becomes a child, so a size report from it is already recognised by
    // getIndex.
    items_.insert(items_.begin() + index, item);
    getInnerContainer()->addChild(item);
    doLayout();
}

void ListView::removeItem(ssize_t index) {
    Widget* item = getItem(index);
    if (!item) {
        log("### ListView: no item %zd to remove ###", index);
        return;
    }
    item->removeFromParent();  // the inner container reports it, which drops it from the items
}

void ListView::removeLastItem() {
    if (!items_.empty()) removeItem(ssize_t(items_.size()) - 1);
}

// The container reports the clearing once, so items_ is emptied with a single layout instead of
// one per item.
void ListView::removeAllItems() { getInnerContainer()->removeAllChildren(); }

Widget* ListView::getItem(ssize_t index) const {
    if (index < 0 || index >= ssize_t(items_.size())) return nullptr;
    return items_[size_t(index)];
}

ssize_t ListView::getIndex(Widget* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : ssize_t(it - items_.begin());
}

void ListView::onInnerChildRemoved(Node* child) {
    auto it = std::find(items_.begin(), items_.end(), child);
    // The inner container can also hold children added through addChild that are not items; their
    // removal changes nothing here.
    if (it == items_.end()) return;
    items_.erase(it);
    doLayout();
}

void ListView::onInnerChildrenCleared() {
    items_.clear();
    doLayout();
}

void ListView::onInnerChildSizeChanged(Widget* child) {
    if (getIndex(child) >= 0) doLayout();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    doLayout();
}

// --- layout ---

void ListView::doLayout() {
    Layout* inner = getInnerContainer();
    // Resizing the container can lead back here through size callbacks, and laying_ stops that
    // recursion. The container is null until ScrollView::init has made it.
    if (!inner || laying_) return;
    laying_ = true;
    const Size& view = getContentSize();
    const bool vertical = getDirection() != Direction::HORIZONTAL;
    float total = 0.f;
    for (const Widget* item : items_) total += vertical ? item->getContentSize().height : item->getContentSize().width;
    // Margins go only between items: three items of 40 with a margin of 10 take 140.
    if (items_.size() > 1) total += margin_ * float(items_.size() - 1);
    setInnerContainerSize(vertical ? Size(view.width, total) : Size(total, view.height));

    // Read after the resize, because the container is never made smaller than the view. A vertical
    // list fills from the top: those three items in a 200 high view get bottom edges at 160, 110
    // and 60.
    const Size& box = inner->getContentSize();
    float along = vertical ? box.height : 0.f;  // the next item's top edge (vertical) or left edge
    for (Widget* item : items_) {
        const Size& size = item->getContentSize();
        Vec2 corner;  // the item's bottom-left corner in the inner container
        if (vertical) {
            along -= size.height;
            corner.y = along;
            along -= margin_;
            if (gravity_ == Gravity::RIGHT) corner.x = box.width - size.width;
            else if (gravity_ == Gravity::CENTER_HORIZONTAL) corner.x = (box.width - size.width) * 0.5f;
        } else {
            corner.x = along;
            along += size.width + margin_;
            if (gravity_ == Gravity::TOP) corner.y = box.height - size.height;
            else if (gravity_ == Gravity::BOTTOM) corner.y = 0.f;
            else corner.y = (box.height - size.height) * 0.5f;
        }
        // A node's position is that of its anchor point, so the anchor's offset is added to the
        // wanted corner.
        item->setPosition(corner + item->getAnchorPointInPoints());
    }
    laying_ = false;
}

// Moves the container so that a chosen point of the item meets a chosen point of the view, both
// given as fractions of their sizes from the bottom-left.
void ListView::jumpToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) {
    const Widget* item = getItem(index);
    if (!item) {
        log("### ListView: no item %zd to jump to ###", index);
        return;
    }
    const Size& size = item->getContentSize();
    const Vec2 corner = item->getPosition() - item->getAnchorPointInPoints();
    const Vec2 itemPoint = corner + Vec2(size.width * itemAnchorPoint.x, size.height * itemAnchorPoint.y);
    const Size& view = getContentSize();
    const Vec2 viewPoint(view.width * positionRatioInView.x, view.height * positionRatioInView.y);
    // An item point at y 300 and a view point at y 100 give a container position of -200, which
    // setInnerContainerPosition then clamps to the scroll range.
    Vec2 target = viewPoint - itemPoint;
    const Vec2 now = getInnerContainerPosition();
    // Axes the list does not scroll along keep their present offset.
    if (getDirection() == Direction::VERTICAL) target.x = now.x;
    if (getDirection() == Direction::HORIZONTAL) target.y = now.y;
    if (getDirection() == Direction::NONE) target = now;
    setInnerContainerPosition(target);
}

}  // namespace eng::ui
