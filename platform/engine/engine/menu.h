// Menu and menu items: a touch layer that presses the item under the finger and activates it on release.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene.h"

namespace eng {

// An item of a menu: a node with a callback. Anchored at its middle.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    MenuItem();
    static MenuItem* create(Callback callback = {});
    bool init() override { return true; }
    bool init(Callback callback);
    const char* typeName() const override { return "MenuItem"; }

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    // The finger came onto the item / left it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    // Calls the callback with this item when enabled.
    virtual void activate();
    // The world point lies inside the item's content rect.
    bool containsWorldPoint(const Vec2& worldPoint) const;

protected:
    ~MenuItem() override = default;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item drawn by sprites (any nodes): the normal one, the selected one while pressed, the disabled one
// while disabled (the normal one stands in for a missing one). The images are children of the item at
// its bottom-left corner; the item takes the normal image's size.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Callback callback = {});
    using MenuItem::init;
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);
    const char* typeName() const override { return "MenuItemSprite"; }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

protected:
    ~MenuItemSprite() override = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void showImages();
    Node* normal_ = nullptr;  // children, held by the tree
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

// A full-screen layer whose children are menu items. A touch that begins on an enabled, visible item
// (front-most first) is claimed and swallowed and selects it; moving onto another item selects that one
// instead (off every item, none); release activates the item under the finger, if any; a cancelled touch activates
// nothing. A disabled menu, or one hidden itself or through an ancestor, takes no touches.
// Placed, as the engine does, with its origin at the centre of the visible area; the usual place is (0, 0).
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item) { return createWithArray({item}); }
    // Menu::create(a, b, nullptr): the items given, a trailing null ignored.
    template <class... Rest>
    static Menu* create(MenuItem* first, Rest... rest) {
        std::vector<MenuItem*> items{first};
        (addIfItem(items, rest), ...);
        return createWithArray(items);
    }
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);
    const char* typeName() const override { return "Menu"; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    MenuItem* getSelectedItem() const { return selected_.get(); }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    ~Menu() override = default;

private:
    template <class T>
    static void addIfItem(std::vector<MenuItem*>& items, T item) {
        if constexpr (std::is_convertible_v<T, MenuItem*>) {
            if (MenuItem* p = item) items.push_back(p);
        }
    }
    MenuItem* itemAt(const Vec2& worldPoint) const;
    bool shown() const;

    bool enabled_ = true;
    bool tracking_ = false;
    int touchId_ = 0;
    RefPtr<MenuItem> selected_;
};

}  // namespace eng
