// ClippingNode: keeps its stencil alive and running alongside itself.
#include "engine/clipping_node.h"

namespace eng {

namespace {
// A stencil that is also in a tree gets its running state from there.
bool ownsRunState(const Node* stencil) { return stencil != nullptr && stencil->getParent() == nullptr; }
}  // namespace

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(nullptr); }
ClippingNode* ClippingNode::create(Node* stencil) { return createAutoreleased<ClippingNode>(stencil); }

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

ClippingNode::~ClippingNode() {
    if (ownsRunState(stencil_.get()) && stencil_->isRunning()) stencil_->onExit();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get()) return;
    // Keep the old one alive until it has left, then drop it.
    RefPtr<Node> old = stencil_;
    if (ownsRunState(old.get()) && old->isRunning()) old->onExit();
    stencil_.reset(stencil);
    if (ownsRunState(stencil) && isRunning() && !stencil->isRunning()) stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (ownsRunState(stencil_.get()) && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (ownsRunState(stencil_.get()) && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (ownsRunState(stencil_.get())) stencil_->cleanup();
}

}  // namespace eng
