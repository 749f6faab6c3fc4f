// Button: a widget with normal, pressed and disabled pictures, an optional caption and zoom on press.
#pragma once

#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/ui/widget.h"

namespace eng::ui {

// The pictures are renderer nodes of the button (not among its children): one is shown at a time, the
// pressed one while highlighted (the normal one when there is none), the disabled one while disabled or
// not bright (again the normal one when there is none). They are centred on the button; in nine-slice
// mode they stretch to the button's size; plain ones keep their own size while the button adapts to the
// picture and are scaled to the button's size once it is set (adapting off). The button cascades: its
// opacity and colour reach its pictures, caption and children in what is drawn (getDisplayedOpacity,
// getDisplayedColor), on top of the tint and opacity given to each picture through the renderer getters.
class Button : public Widget {
public:
    // Null (with a "###" line) only when a named normal picture cannot be loaded. A named pressed or
    // disabled picture that cannot be loaded is logged and left out. No names at all: an invisible
    // button, sized by setContentSize (the full-screen catcher).
    static Button* create(std::string_view normal = "", std::string_view pressed = "", std::string_view disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(std::string_view normal, std::string_view pressed, std::string_view disabled, TextureResType type);
    const char* typeName() const override { return "Button"; }

    // Each returns false, leaving the picture as it was, when a named picture cannot be loaded;
    // an empty name takes the picture away.
    bool loadTextureNormal(std::string_view name, TextureResType type = TextureResType::LOCAL);
    bool loadTexturePressed(std::string_view name, TextureResType type = TextureResType::LOCAL);
    bool loadTextureDisabled(std::string_view name, TextureResType type = TextureResType::LOCAL);

    // Nine-slice pictures stretch to the button's size. Switching it on stops adapting to the picture
    // size (the size asked for last, or the picture's size, is kept); switching it off restores it.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    // Zoom on press: while highlighted the shown picture's scale (1, or its scale to a set size) grows by
    // the zoom scale; children and caption keep their scale.
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(float scale);
    float getZoomScale() const { return zoomScale_; }

    // Size of the normal picture; zero when there is none.
    Size getNormalTextureSize() const;
    Size getVirtualRendererSize() const override { return getNormalTextureSize(); }
    // The picture renderers (an empty sprite stands for a missing picture).
    Node* getRendererNormal() const { return normal_.renderer.get(); }
    Node* getRendererClicked() const { return pressed_.renderer.get(); }
    Node* getRendererDisabled() const { return disabled_.renderer.get(); }
    bool hasPressedPicture() const { return pressed_.loaded; }
    bool hasDisabledPicture() const { return disabled_.loaded; }

    // Caption. The first setter call makes the caption label, centred on the button; until then the
    // renderer is null. Default: system font, size 14, white.
    void setTitleText(std::string_view text);
    const std::string& getTitleText() const { return titleText_; }
    // A name ending in ".ttf" is a TrueType font file (kept only when the label can be made with it);
    // anything else is a system font name.
    void setTitleFontName(std::string_view font);
    const std::string& getTitleFontName() const { return titleFont_; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return titleColor_; }
    Label* getTitleRenderer() const { return title_.get(); }

protected:
    ~Button() override = default;
    bool hasAdaptiveRenderer() const override { return normal_.loaded; }
    void onSizeChanged() override;
    void onPressStateChanged() override;

private:
    struct Picture {
        std::string name;
        TextureResType type = TextureResType::LOCAL;
        bool loaded = false;
        Size size;  // the picture's own size
        Vec2 fit{1.f, 1.f};  // the renderer's scale at rest: 1, or the button's set size over the picture's
        RefPtr<Node> renderer;
    };
    bool loadPicture(Picture& picture, std::string_view name, TextureResType type, const char* which);
    Node* makeRenderer(const Picture& picture) const;
    void rebuildRenderers();
    void placeRenderers();
    Label* makeTitleLabel(std::string_view font) const;
    void ensureTitle();
    void replaceTitle(Label* label);

    Picture normal_, pressed_, disabled_;
    bool scale9_ = false;
    bool ignoreBeforeScale9_ = true;
    bool pressedAction_ = false;
    float zoomScale_ = 0.1f;

    RefPtr<Label> title_;
    std::string titleText_;
    std::string titleFont_;
    float titleFontSize_ = 14.f;
    Color3B titleColor_ = Color3B::white();
};

}  // namespace eng::ui
