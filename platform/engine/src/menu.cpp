// Menu and menu items.
#include "engine/menu.h"

#include "engine/director.h"

namespace eng {

// --- MenuItem ---

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

MenuItem* MenuItem::create(Callback callback) { return createAutoreleased<MenuItem>(std::move(callback)); }

bool MenuItem::init(Callback callback) {
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // Copied and kept: the callback may replace itself or remove the item and its menu.
    const RefPtr<MenuItem> keep(this);
    const Callback callback = callback_;
    callback(this);
}

// The point is brought into the item's own space, so the test stays a plain rectangle from the
// origin to the content size even when the item or an ancestor is moved, scaled or rotated.
bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    return Rect(0.f, 0.f, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

// --- MenuItemSprite ---

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return createAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The slot is a reference to one of the three image members, so one routine serves them all. A
// null image empties the slot. A refused image leaves the slot as it was: if one node is given as
// both normal and selected image, the second call finds it already has a parent and changes
// nothing.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return;
    if (image && image->getParent()) return;  // already placed elsewhere: refused, as addChild would
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint({0.f, 0.f});
        image->setPosition(0.f, 0.f);
        addChild(image);
    }
    showImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // The touch area follows the normal image alone, whichever image is showing. It is read again
    // even when the new image was refused, and then gives the size of the one still in place.
    setContentSize(normal_ ? normal_->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

// At most one image is visible, with the normal one as the fallback. An item both disabled and
// selected shows its disabled image, since the selected image needs the item enabled; an enabled,
// selected item without a selected image keeps showing the normal one.
void MenuItemSprite::showImages() {
    Node* shown = normal_;
    if (!isEnabled() && disabled_) shown = disabled_;
    if (isEnabled() && isSelected() && selectedImage_) shown = selectedImage_;
    for (Node* image : {normal_, selectedImage_, disabled_}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::setEnabled(bool enabled) {
    // The base call goes first because showImages() reads the state it sets.
    MenuItem::setEnabled(enabled);
    showImages();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImages();
}

// --- Menu ---

Menu* Menu::create() { return createAutoreleased<Menu>(); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) { return createAutoreleased<Menu>(items); }

bool Menu::init() { return init(std::vector<MenuItem*>{}); }

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    // The position is the middle of the visible area: an origin of (0, 20) and a size of 960 by
    // 600 give (480, 320).
    setPosition(director->getVisibleOrigin() + Vec2(visible.width * 0.5f, visible.height * 0.5f));
    for (MenuItem* item : items) addChild(item);
    setTouchEnabled(true);
    return true;
}

// Hiding a node does not change the flag of its descendants, so the whole parent chain has to be
// checked.
bool Menu::shown() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    const std::vector<Node*>& children = getChildren();
    // Searched from the last child back, so where items overlap the one drawn on top wins. Hidden
    // and disabled items are passed over and do not block an item beneath them.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // One touch is followed at a time: a second finger is turned down until the first has ended or
    // been cancelled.
    if (tracking_ || !enabled_ || !shown()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    tracking_ = true;
    touchId_ = touch->getId();
    selected_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    // The selection follows the finger. Sliding off an item leaves selected_ null but tracking
    // goes on, so sliding back, or onto another item, selects again.
    if (!tracking_ || touch->getId() != touchId_) return;
    MenuItem* item = itemAt(touch->getLocation());
    if (item == selected_.get()) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch, Event* event) {
    if (!tracking_ || touch->getId() != touchId_) return;
    onTouchMoved(touch, event);  // the item under the release point is the one that counts
    // All tracking state is cleared before activate(), whose callback may remove this menu or
    // start something new. The local reference keeps the item alive meanwhile, and no member is
    // touched afterwards.
    tracking_ = false;
    const RefPtr<MenuItem> item = std::move(selected_);
    selected_.reset();
    if (!item) return;
    item->unselected();
    item->activate();
}

// Ends the tracking as a release does, but the item is only unselected and its callback does not
// run.
void Menu::onTouchCancelled(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != touchId_) return;
    tracking_ = false;
    const RefPtr<MenuItem> item = std::move(selected_);
    selected_.reset();
    if (item) item->unselected();
}

}  // namespace eng
