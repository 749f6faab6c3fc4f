// Image view.
#include "engine/ui/image_view.h"

#include "engine/log.h"
#include "engine/sprite.h"

namespace eng::ui {

// Shows one picture through a single sprite held as a protected child. Loading swaps that sprite,
// records the picture's size and asks the widget to update its own size; onSizeChanged then keeps
// the sprite in the middle.
ImageView* ImageView::create() { return createAutoreleased<ImageView>(); }

ImageView* ImageView::create(std::string_view name, TextureResType type) {
    return createAutoreleased<ImageView>(name, type);
}

bool ImageView::init() { return init("", TextureResType::LOCAL); }

bool ImageView::init(std::string_view name, TextureResType type) {
    if (!Widget::init()) return false;
    if (!loadTexture(name, type)) return false;
    setContentSize(getVirtualRendererSize());
    ignoreContentAdaptWithSize(true);
    return true;
}

bool ImageView::loadTexture(std::string_view name, TextureResType type) {
    Sprite* sprite = nullptr;
    if (name.empty()) {
        sprite = Sprite::create();
    } else {
        sprite = type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    }
    // Nothing has been changed yet, so on failure the previous picture stays on show.
    if (!sprite) {
        log("### ImageView: cannot load the picture %.*s ###", int(name.size()), name.data());
        return false;
    }
    if (renderer_) {
        sprite->setColor(renderer_->getColor());
        sprite->setOpacity(renderer_->getOpacity());
        removeProtectedChild(renderer_.get());
    }
    name_ = std::string(name);
    loaded_ = !name.empty();
    // An empty name is accepted: it leaves an empty sprite and a zero picture size.
    pictureSize_ = loaded_ ? sprite->getContentSize() : Size();
    renderer_ = sprite;
    addProtectedChild(sprite);
    updateSizeFromRenderer();
    return true;
}

void ImageView::onSizeChanged() {
    // No sprite exists until loadTexture has succeeded once, so an earlier size change has nothing
    // to centre.
    if (!renderer_) return;
    const Size& size = getContentSize();
    renderer_->setAnchorPoint({0.5f, 0.5f});
    renderer_->setPosition(size.width * 0.5f, size.height * 0.5f);
}

}  // namespace eng::ui
