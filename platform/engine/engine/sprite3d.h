// A 3D model node: the vertices of a Wavefront .obj file give its bounds; headless, nothing is drawn.
#pragma once

#include <string_view>

#include "engine/node.h"
#include "engine/texture.h"

namespace eng {

// Axis-aligned box of a model, in model units.
struct AABB {
    Vec3 min;
    Vec3 max;
    constexpr bool operator==(const AABB&) const = default;
};

// Only "v x y z" records are read (an optional fourth number is ignored); faces, normals, texture
// coordinates, groups, materials and comments are skipped, and a "v" record with fewer than three numbers
// is skipped and logged. The content size is the model's x/y extent and the anchor the model's origin in it
// (a model centred on its origin stands centred on its position); 3D rotation is Node::setRotation3D, about
// the anchor.
class Sprite3D : public Node {
public:
    // Null (and logged) when the file is missing or holds no vertex.
    static Sprite3D* create(std::string_view objFile);
    // As above, then the texture from the texture cache.
    static Sprite3D* create(std::string_view objFile, std::string_view textureFile);
    using Node::init;
    bool init(std::string_view objFile);
    const char* typeName() const override { return "Sprite3D"; }

    void setTexture(Texture2D* texture) { texture_.reset(texture); }
    // Through the texture cache; an unreadable picture is logged and the texture is left as it was.
    void setTexture(std::string_view textureFile);
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    const AABB& getModelBounds() const { return bounds_; }
    size_t getVertexCount() const { return vertexCount_; }

protected:
    ~Sprite3D() override = default;

private:
    AABB bounds_;
    size_t vertexCount_ = 0;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
};

}  // namespace eng
