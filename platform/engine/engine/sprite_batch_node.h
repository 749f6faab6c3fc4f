// Sprite batch node: a node that holds one texture for sprites drawn in one batch.
#pragma once

#include <string_view>

#include "engine/node.h"
#include "engine/texture.h"

namespace eng {

class SpriteBatchNode : public Node {
public:
    static constexpr int kDefaultCapacity = 29;

    // Loads the file into the texture cache; null when it cannot be loaded.
    static SpriteBatchNode* create(std::string_view file, int capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);

    const char* typeName() const override { return "SpriteBatchNode"; }

    Texture2D* getTexture() const { return texture_.get(); }
    // How many sprites the batch is sized for (at least 1).
    int getCapacity() const { return capacity_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    using Node::init;
    bool init(Texture2D* texture, int capacity);

private:
    RefPtr<Texture2D> texture_;
    int capacity_ = kDefaultCapacity;
    BlendFunc blend_;
};

}  // namespace eng
