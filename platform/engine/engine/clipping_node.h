// A node whose children are clipped to the shape of a stencil node; headless, only the structure is kept.
#pragma once

#include "engine/node.h"

namespace eng {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    // The stencil is retained, not added as a child; it runs (enters and exits) with the clipping node.
    static ClippingNode* create(Node* stencil);
    using Node::init;
    bool init(Node* stencil);
    const char* typeName() const override { return "ClippingNode"; }

    Node* getStencil() const { return stencil_.get(); }
    // Replacing the stencil releases the old one (after it exits, when running).
    void setStencil(Node* stencil);
    // Inverted: children show outside the stencil rather than inside.
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // Stencil pixels with alpha above this (0..1) clip; 1 means the stencil's shape, not its pixels, counts.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    ~ClippingNode() override;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1.f;
};

}  // namespace eng
