// Sprite batch node creation.
#include "engine/sprite_batch_node.h"

#include <algorithm>

namespace eng {

// Makes sprite batch nodes from an image file or a ready texture; both ways end in init, which
// refuses a null texture.
SpriteBatchNode* SpriteBatchNode::create(std::string_view file, int capacity) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    return createAutoreleased<SpriteBatchNode>(texture, capacity);
}

bool SpriteBatchNode::init(Texture2D* texture, int capacity) {
    if (texture == nullptr) return false;
    texture_.reset(texture);
    // Zero or a negative capacity becomes 1.
    capacity_ = std::max(1, capacity);
    return true;
}

}  // namespace eng
