// List view: a scroll view that stacks its item widgets in one row or column.
#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/ui/scroll_view.h"

namespace eng::ui {

// Layout, redone at once on every change (items added or removed, an item's or the view's size, the
// margin, the direction or the gravity) and by doLayout():
// - vertical: the first item at the top, each next one below it, the margin between two items; the
//   inner container is the view's width and as high as the items and margins (at least the view);
// - horizontal: the first item at the left, the others to its right, likewise;
// - an item's extent is its content size (its scale is not counted); its anchor is respected;
// - across the list the gravity places the items: a vertical list left (default), right or centred,
//   a horizontal list top, bottom or centred (default).
// Items are children of the inner container in any local z order; the list order is the item order.
class ListView : public ScrollView {
public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    static ListView* create();
    bool init() override;
    const char* typeName() const override { return "ListView"; }

    void setDirection(Direction direction) override;
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }

    // A null item, or one that already has a parent, is logged and ignored.
    void pushBackCustomItem(Widget* item);
    // Index 0 to the item count; beyond that the item goes last.
    void insertCustomItem(Widget* item, ssize_t index);
    // Out-of-range indices are logged and ignored.
    void removeItem(ssize_t index);
    void removeLastItem();
    void removeAllItems();

    const std::vector<Widget*>& getItems() const { return items_; }
    // Null for an index out of range.
    Widget* getItem(ssize_t index) const;
    // -1 for a widget that is not an item.
    ssize_t getIndex(Widget* item) const;

    // Scrolls (at once) so that the item's point at itemAnchorPoint (a fraction of the item's size) sits
    // at positionRatioInView (a fraction of the view's size, from its bottom-left), as far as the
    // bounds allow, along the scroll direction.
    void jumpToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);

    void doLayout();

protected:
    ~ListView() override = default;
    void onSizeChanged() override;
    void onInnerChildRemoved(Node* child) override;
    void onInnerChildrenCleared() override;
    void onInnerChildSizeChanged(Widget* child) override;

private:
    std::vector<Widget*> items_;  // children of the inner container, which holds the references
    Gravity gravity_ = Gravity::CENTER_VERTICAL;
    float margin_ = 0.f;
    bool laying_ = false;
};

}  // namespace eng::ui
