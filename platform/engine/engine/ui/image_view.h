// Image view: a widget showing one picture from a file or a sheet frame.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/widget.h"

namespace eng::ui {

// The picture is a renderer node (not a child) centred on the widget at its own size. While ignoring
// the content size (the default) the widget takes the picture's size.
class ImageView : public Widget {
public:
    // create(): no picture. create(name): null, with a "###" line, when the picture cannot be loaded.
    static ImageView* create();
    static ImageView* create(std::string_view name, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(std::string_view name, TextureResType type);
    const char* typeName() const override { return "ImageView"; }

    // False, leaving the picture as it was, when the named picture cannot be loaded; "" takes it away.
    bool loadTexture(std::string_view name, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureName() const { return name_; }
    Size getVirtualRendererSize() const override { return loaded_ ? pictureSize_ : Size(); }
    // The picture's sprite (an empty sprite when there is none).
    Node* getRenderer() const { return renderer_.get(); }

protected:
    ~ImageView() override = default;
    bool hasAdaptiveRenderer() const override { return loaded_; }
    void onSizeChanged() override;

private:
    std::string name_;
    bool loaded_ = false;
    Size pictureSize_;
    RefPtr<Node> renderer_;
};

}  // namespace eng::ui
