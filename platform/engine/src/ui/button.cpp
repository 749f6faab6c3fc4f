// Button.
#include "engine/ui/button.h"

#include <string>

#include "engine/log.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"

namespace eng::ui {

namespace {

// Builds a push button from three pictures and a caption, all held as protected children. Loading
// or rebuilding a picture swaps its renderer node; placeRenderers centres the nodes, stores how
// far each plain picture must be scaled, and ends in onPressStateChanged, which shows one picture
// and applies that scale plus the press zoom. Switching nine-slice mode remakes the renderers,
// since the two modes use different node types. The caption label is made when a title setter
// first needs it and is replaced when its font or size changes.
bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                       TextureResType type) {
    return createAutoreleased<Button>(normal, pressed, disabled, type);
}

bool Button::init() { return init("", "", "", TextureResType::LOCAL); }

bool Button::init(std::string_view normal, std::string_view pressed, std::string_view disabled, TextureResType type) {
    if (!Widget::init()) return false;
    // Only the normal picture can make init fail; a pressed or disabled picture that cannot be
    // loaded is logged and the button goes on without it.
    if (!loadPicture(normal_, normal, type, "normal")) return false;
    loadPicture(pressed_, pressed, type, "pressed");
    loadPicture(disabled_, disabled, type, "disabled");
    // A failed load returns before touching its slot, so that slot is still blank and makeRenderer
    // gives it an empty sprite. onPressStateChanged does nothing until all three renderers exist.
    for (Picture* p : {&normal_, &pressed_, &disabled_}) {
        if (!p->renderer) {
            p->renderer = makeRenderer(*p);
            addProtectedChild(p->renderer.get());
        }
    }
    setContentSize(getNormalTextureSize());
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    // As the engine's widgets: a fade or tint of the button reaches its pictures, caption and children.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    onPressStateChanged();
    return true;
}

// --- pictures ---

// A renderer for the picture as it stands: a sprite, or a nine-slice sprite in nine-slice mode; an empty
// sprite when there is no picture. Null when the named picture cannot be made.
Node* Button::makeRenderer(const Picture& picture) const {
    if (picture.name.empty()) return Sprite::create();
    const bool frame = picture.type == TextureResType::PLIST;
    if (scale9_) {
        return frame ? static_cast<Node*>(Scale9Sprite::createWithSpriteFrameName(picture.name))
                     : static_cast<Node*>(Scale9Sprite::create(picture.name, Rect(), Rect()));
    }
    return frame ? Sprite::createWithSpriteFrameName(picture.name) : Sprite::create(picture.name);
}

// Builds the replacement in a local Picture first, so a failed load leaves the old picture, its
// renderer and its size as they were. An empty name is no failure: it installs an empty sprite
// with loaded set to false, which clears the slot.
bool Button::loadPicture(Picture& picture, std::string_view name, TextureResType type, const char* which) {
    Picture next;
    next.name = std::string(name);
    next.type = type;
    Node* renderer = makeRenderer(next);
    if (!renderer) {
        log("### Button: cannot load the %s picture %s ###", which, next.name.c_str());
        return false;
    }
    next.loaded = !next.name.empty();
    // placeRenderers overwrites a nine-slice sprite's content size with the button's, so the
    // picture size comes from getOriginalSize instead.
    if (auto* nine = dynamic_cast<Scale9Sprite*>(renderer)) {
        next.size = nine->getOriginalSize();
    } else {
        next.size = next.loaded ? renderer->getContentSize() : Size();
    }
    next.renderer = renderer;
    if (picture.renderer) {
        // The new picture keeps the tint and opacity given to the old one.
        renderer->setColor(picture.renderer->getColor());
        renderer->setOpacity(picture.renderer->getOpacity());
        removeProtectedChild(picture.renderer.get());
    }
    picture = std::move(next);
    addProtectedChild(renderer);
    return true;
}

// The normal picture alone supplies getNormalTextureSize, so this loader also updates the button's
// size, while the other two only place their new renderer.
bool Button::loadTextureNormal(std::string_view name, TextureResType type) {
    if (!loadPicture(normal_, name, type, "normal")) return false;
    updateSizeFromRenderer();
    onPressStateChanged();
    return true;
}

bool Button::loadTexturePressed(std::string_view name, TextureResType type) {
    if (!loadPicture(pressed_, name, type, "pressed")) return false;
    placeRenderers();
    onPressStateChanged();
    return true;
}

bool Button::loadTextureDisabled(std::string_view name, TextureResType type) {
    if (!loadPicture(disabled_, name, type, "disabled")) return false;
    placeRenderers();
    onPressStateChanged();
    return true;
}

// Remakes the three renderers from their stored names for the current value of scale9_. Expects
// each slot to have a renderer already, as init arranges, because tint and opacity are read from
// the old one.
void Button::rebuildRenderers() {
    for (Picture* p : {&normal_, &pressed_, &disabled_}) {
        Node* renderer = makeRenderer(*p);
        if (!renderer) {  // loaded once, so only a cache change since can get here
            log("### Button: cannot reload the picture %s ###", p->name.c_str());
            // From here the slot counts as never loaded: it adds no size, and a pressed or
            // disabled slot falls back to the normal picture.
            p->name.clear();
            p->loaded = false;
            p->size = Size();
            renderer = Sprite::create();
        }
        renderer->setColor(p->renderer->getColor());
        renderer->setOpacity(p->renderer->getOpacity());
        removeProtectedChild(p->renderer.get());
        p->renderer = renderer;
        addProtectedChild(renderer);
    }
}

void Button::setScale9Enabled(bool enabled) {
    // Enabling twice must not run the code below again: the second pass would save the false set
    // by the first and lose the caller's own setting.
    if (scale9_ == enabled) return;
    // Has to change before the rebuild, because makeRenderer reads it to pick the node type.
    scale9_ = enabled;
    rebuildRenderers();
    if (enabled) {
        ignoreBeforeScale9_ = isIgnoreContentAdaptWithSize();
        ignoreContentAdaptWithSize(false);
    } else {
        ignoreContentAdaptWithSize(ignoreBeforeScale9_);
    }
    onPressStateChanged();
}

Size Button::getNormalTextureSize() const { return normal_.loaded ? normal_.size : Size(); }

void Button::setPressedActionEnabled(bool enabled) {
    pressedAction_ = enabled;
    onPressStateChanged();
}

void Button::setZoomScale(float scale) {
    zoomScale_ = scale;
    onPressStateChanged();
}

void Button::placeRenderers() {
    const Size& size = getContentSize();
    const Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    // A plain picture under a set size is scaled to cover the button; otherwise it keeps its own size.
    const bool stretch = !scale9_ && !isIgnoreContentAdaptWithSize();
    for (Picture* p : {&normal_, &pressed_, &disabled_}) {
        // The fit goes back to 1 each time, so a scale left from an earlier size or mode does not
        // linger.
        p->fit = Vec2(1.f, 1.f);
        if (!p->renderer) continue;
        p->renderer->setAnchorPoint({0.5f, 0.5f});
        p->renderer->setPosition(centre);
        // A nine-slice picture is resized, not scaled, so its fit stays at 1 and its corners keep
        // their shape.
        if (scale9_ && p->loaded) p->renderer->setContentSize(size);
        // A 100 by 40 picture on a 200 by 60 button gets a fit of 2 and 1.5. The size checks keep
        // a zero dimension out of the division.
        if (stretch && p->loaded && p->size.width > 0.f && p->size.height > 0.f)
            p->fit = Vec2(size.width / p->size.width, size.height / p->size.height);
    }
    if (title_) title_->setPosition(centre);
    onPressStateChanged();
}

void Button::onSizeChanged() { placeRenderers(); }

void Button::onPressStateChanged() {
    if (!normal_.renderer || !pressed_.renderer || !disabled_.renderer) return;  // still being built
    // Being disabled or not bright wins over being pressed, so such a button neither shows the
    // pressed picture nor zooms.
    const bool off = !isEnabled() || !isBright();
    const bool pressed = !off && isHighlighted();
    // The normal picture is the fallback whenever the picture for the current state was not
    // loaded.
    Node* shown = normal_.renderer.get();
    if (pressed && pressed_.loaded) shown = pressed_.renderer.get();
    if (off && disabled_.loaded) shown = disabled_.renderer.get();
    const float zoom = pressed && pressedAction_ ? zoomScale_ : 0.f;
    for (Picture* p : {&normal_, &pressed_, &disabled_}) {
        const bool visible = p->renderer.get() == shown;
        p->renderer->setVisible(visible);
        // The zoom is added to the fit, not multiplied: a fit of 2 with a zoom of 0.1 gives 2.1.
        // Hidden pictures get their plain fit.
        p->renderer->setScale(p->fit.x + (visible ? zoom : 0.f), p->fit.y + (visible ? zoom : 0.f));
    }
}

// --- caption ---

Label* Button::makeTitleLabel(std::string_view font) const {
    // The match is case-sensitive, so "caption.TTF" goes to the system font call, as does an empty
    // name.
    if (endsWith(font, ".ttf")) return Label::createWithTTF(titleText_, font, titleFontSize_);
    return Label::createWithSystemFont(titleText_, font, titleFontSize_);
}

void Button::replaceTitle(Label* label) {
    if (title_) {
        // A label's font is fixed when it is made: carry the node state over to the new one.
        Label* old = title_.get();
        label->setAnchorPoint(old->getAnchorPoint());
        label->setPosition(old->getPosition());
        label->setScaleX(old->getScaleX());
        label->setScaleY(old->getScaleY());
        label->setRotation(old->getRotation());
        label->setVisible(old->isVisible());
        label->setOpacity(old->getOpacity());
        label->setColor(old->getColor());
        label->setTag(old->getTag());
        label->setName(old->getName());
        removeProtectedChild(old);
    } else {
        const Size& size = getContentSize();
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(size.width * 0.5f, size.height * 0.5f);
    }
    // The text colour is separate from the node tint copied above, and a fresh label does not have
    // it yet. Alpha is fixed at 255.
    label->setTextColor(Color4B(titleColor_.r, titleColor_.g, titleColor_.b, 255));
    title_ = label;
    addProtectedChild(label);
}

// Does nothing once a caption exists. If the stored font cannot be used it is dropped and an empty
// name is tried; title_ can still be null afterwards, which is why callers check it.
void Button::ensureTitle() {
    if (title_) return;
    Label* label = makeTitleLabel(titleFont_);
    if (!label) {
        log("### Button: cannot use the title font %s ###", titleFont_.c_str());
        titleFont_.clear();
        label = makeTitleLabel(titleFont_);
    }
    if (label) replaceTitle(label);
}

void Button::setTitleText(std::string_view text) {
    titleText_ = std::string(text);
    ensureTitle();
    // Needed when the label already existed; one just made was created with this text.
    if (title_) title_->setString(titleText_);
}

// Without a caption the name is stored first and ensureTitle may fall back from it. With one, the
// new label must be made before the name is stored, so a bad font leaves the current caption and
// name alone.
void Button::setTitleFontName(std::string_view font) {
    if (!title_) {
        titleFont_ = std::string(font);
        ensureTitle();
        return;
    }
    Label* label = makeTitleLabel(font);
    if (!label) {
        log("### Button: cannot use the title font %.*s ###", int(font.size()), font.data());
        return;
    }
    titleFont_ = std::string(font);
    replaceTitle(label);
}

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    if (!title_) {
        ensureTitle();
        return;
    }
    if (Label* label = makeTitleLabel(titleFont_)) replaceTitle(label);
}

void Button::setTitleColor(const Color3B& color) {
    titleColor_ = color;
    ensureTitle();
    if (title_) title_->setTextColor(Color4B(color.r, color.g, color.b, 255));
}

}  // namespace eng::ui
