// Page view: horizontal pages, one per view width, turned by a swipe, with an optional page indicator.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace eng::ui {

// Page i sits with its bottom-left corner at (i × view width, 0) of the inner container, keeping its
// own size. The current page is shown when the inner container is at (−index × view width, 0).
//
// Turning: setCurrentPageIndex changes the page silently. scrollToPage and swipes fire TURNING when
// they change the page. On release after a drag, a horizontal drag of more than a quarter of the view
// width turns one page that way (when there is one); anything less goes back to the current page.
//
// Indicator: one index node per page (a sprite of the index-node texture, or an empty sprite), laid out
// in a row centred on the indicator position, each node's width plus the spacing apart; the current
// page's node has the selected colour, the others the index-node colour. The default position is
// (width / 2, height × 0.1), kept proportional to the size until it is set.
class PageView : public ScrollView {
public:
    enum class EventType { TURNING = 0 };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;
    // A quarter of the view width.
    static constexpr float kTurnFraction = 0.25f;
    // The engine's standard grey, the index nodes' default colour.
    static constexpr Color3B kDefaultIndexNodesColor{166, 166, 166};

    static PageView* create();
    bool init() override;
    const char* typeName() const override { return "PageView"; }

    // Only horizontal pages are kept; other directions are logged and ignored.
    void setDirection(Direction direction) override;

    // A null page, or one that already has a parent, is logged and ignored.
    void addPage(Layout* page);
    void insertPage(Layout* page, ssize_t index);
    void removePage(Layout* page);
    void removePageAtIndex(ssize_t index);
    void removeAllPages();
    const std::vector<Layout*>& getPages() const { return pages_; }
    const std::vector<Layout*>& getItems() const { return pages_; }
    Layout* getPage(ssize_t index) const;

    // -1 while there are no pages. Out-of-range indices are logged and ignored.
    ssize_t getCurrentPageIndex() const { return current_; }
    void setCurrentPageIndex(ssize_t index);
    void scrollToPage(ssize_t index);

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void setIndicatorEnabled(bool enabled);
    bool isIndicatorEnabled() const { return bool(indicator_); }
    // The node holding the index nodes as its children (null while the indicator is off).
    Node* getIndicator() const { return indicator_.get(); }
    // A picture that cannot be loaded is logged; the index nodes are then empty sprites.
    void setIndicatorIndexNodesTexture(std::string_view name, TextureResType type = TextureResType::LOCAL);
    void setIndicatorIndexNodesColor(const Color3B& color);
    const Color3B& getIndicatorIndexNodesColor() const { return indexColor_; }
    void setIndicatorSelectedIndexColor(const Color3B& color);
    const Color3B& getIndicatorSelectedIndexColor() const { return selectedColor_; }
    void setIndicatorSpaceBetweenIndexNodes(float space);
    float getIndicatorSpaceBetweenIndexNodes() const { return indexSpace_; }
    // In the page view's own space.
    void setIndicatorPosition(const Vec2& position);
    const Vec2& getIndicatorPosition() const { return indicatorPosition_; }

protected:
    ~PageView() override = default;
    void onSizeChanged() override;
    void onDragReleased(const Vec2& dragDelta) override;
    void onInnerChildRemoved(Node* child) override;
    void onInnerChildrenCleared() override;

private:
    void layoutPages();
    void showPage(ssize_t index);
    void turnTo(ssize_t index);
    void rebuildIndicator();
    void colourIndicator();

    std::vector<Layout*> pages_;  // children of the inner container, which holds the references
    ssize_t current_ = -1;
    EventCallback eventCallback_;

    RefPtr<Node> indicator_;
    std::string indexTexture_;
    TextureResType indexTextureType_ = TextureResType::LOCAL;
    Color3B indexColor_ = kDefaultIndexNodesColor;
    Color3B selectedColor_ = Color3B::white();
    float indexSpace_ = 0.f;
    Vec2 indicatorPosition_;
    bool indicatorPlaced_ = false;  // set explicitly, no longer following the size
};

}  // namespace eng::ui
