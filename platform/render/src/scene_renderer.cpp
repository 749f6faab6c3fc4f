// The scene walk: draw commands in the engine's order, global-z sorting, clipped groups and stencils.
#include "render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clipping_node.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite3d.h"
#include "engine/ui/layout.h"
#include "paint.h"

namespace render {

namespace {

struct Group;

// One node drawing itself, or a group drawn through a clip.
struct Command {
    float globalZ = 0.f;
    eng::Node* node = nullptr;
    eng::AffineTransform world;
    std::unique_ptr<Group> group;
};
using Commands = std::vector<Command>;

struct Group {
    eng::Node* clip = nullptr;  // a clipping node or a clipping layout
    eng::AffineTransform world;
    Commands commands;
};

// Seen from the front, a node turned about x or y shows its content squeezed by the cosine of each turn about
// its anchor (a half turn mirrors it); nothing when it stands edge-on.
std::optional<eng::AffineTransform> frontView(const eng::Node& node) {
    const eng::Vec3 r = node.getRotation3D();
    if (r.x == 0.f && r.y == 0.f) return eng::AffineTransform::identity();
    const float cx = float(std::cos(double(r.y) * std::numbers::pi / 180.0));
    const float cy = float(std::cos(double(r.x) * std::numbers::pi / 180.0));
    if (std::abs(cx) < 1e-3f || std::abs(cy) < 1e-3f) return std::nullopt;
    const eng::Vec2 pivot = node.getAnchorPointInPoints();
    eng::AffineTransform t;
    t.a = cx;
    t.d = cy;
    t.tx = pivot.x - cx * pivot.x;
    t.ty = pivot.y - cy * pivot.y;
    return t;
}

bool clipsChildren(const eng::Node* node) {
    if (dynamic_cast<const eng::ClippingNode*>(node) != nullptr) return true;
    const auto* layout = dynamic_cast<const eng::ui::Layout*>(node);
    return layout != nullptr && layout->isClippingEnabled();
}

void collect(eng::Node* node, const eng::AffineTransform& parentWorld, Commands& out) {
    if (!node->isVisible()) return;
    // A 3D model foreshortens its own box (paintSprite3D).
    const bool model = dynamic_cast<const eng::Sprite3D*>(node) != nullptr;
    const std::optional<eng::AffineTransform> turn = model ? eng::AffineTransform::identity() : frontView(*node);
    if (!turn) return;  // edge-on: nothing of it shows
    const eng::AffineTransform world = parentWorld * node->getNodeToParentTransform() * *turn;
    Commands* target = &out;
    if (clipsChildren(node)) {
        Command command;
        command.globalZ = node->getGlobalZOrder();
        command.group = std::make_unique<Group>();
        command.group->clip = node;
        command.group->world = world;
        target = &command.group->commands;
        out.push_back(std::move(command));
    }
    // The same order as Node::visitInDrawOrder, which cannot skip hidden subtrees.
    const std::vector<eng::Node*>& children = node->getChildren();
    const std::vector<eng::Node*>& guarded = node->getProtectedChildren();
    size_t c = 0, p = 0;
    for (; c < children.size() && children[c]->getLocalZOrder() < 0; ++c) collect(children[c], world, *target);
    for (; p < guarded.size() && guarded[p]->getLocalZOrder() < 0; ++p) collect(guarded[p], world, *target);
    Command self;
    self.globalZ = node->getGlobalZOrder();
    self.node = node;
    self.world = world;
    target->push_back(std::move(self));
    for (; p < guarded.size(); ++p) collect(guarded[p], world, *target);
    for (; c < children.size(); ++c) collect(children[c], world, *target);
}

void execute(Commands& commands, Surface& surface);

// The shape a group is clipped to: the stencil drawn into a mask, or the layout's rectangle.
// No mask (nullopt) means: draw nothing.
std::optional<Mask> clipMask(const Group& group, int width, int height) {
    const eng::AffineTransform toPixels = worldToPixels(height) * group.world;
    if (const auto* clipping = dynamic_cast<const eng::ClippingNode*>(group.clip)) {
        eng::Node* stencil = clipping->getStencil();
        if (stencil == nullptr || !stencil->isVisible()) {
            // Nothing is cut out: an inverted clip shows everything, a plain one nothing.
            if (clipping->isInverted()) return Mask(size_t(width) * size_t(height), 1);
            return std::nullopt;
        }
        MaskSurface mask(width, height, clipping->getAlphaThreshold());
        Commands stencilCommands;
        collect(stencil, group.world, stencilCommands);
        execute(stencilCommands, mask);
        return mask.take(clipping->isInverted());
    }
    MaskSurface mask(width, height, 1.f);
    const eng::Size size = group.clip->getContentSize();
    fillShape(mask, toPixels, eng::Rect(0.f, 0.f, size.width, size.height), Pixel{1.f, 1.f, 1.f, 1.f},
              eng::BlendFunc::alphaPremultiplied(), [](eng::Vec2) { return true; });
    return mask.take(false);
}

void execute(Commands& commands, Surface& surface) {
    std::stable_sort(commands.begin(), commands.end(),
                     [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; });
    for (Command& command : commands) {
        if (!command.group) {
            paintNode(surface, command.node, worldToPixels(surface.height()) * command.world);
            continue;
        }
        const std::optional<Mask> mask = clipMask(*command.group, surface.width(), surface.height());
        if (!mask) continue;
        surface.pushMask(*mask);
        execute(command.group->commands, surface);
        surface.popMask();
    }
}

}  // namespace

void drawTree(Canvas& canvas, eng::Node* root) {
    if (root == nullptr) return;
    const eng::AffineTransform parentWorld =
        root->getParent() != nullptr ? root->getParent()->getNodeToWorldTransform() : eng::AffineTransform::identity();
    Commands commands;
    collect(root, parentWorld, commands);
    execute(commands, canvas);
}

Canvas renderTree(eng::Node* root, int width, int height) {
    Canvas canvas(width, height);
    drawTree(canvas, root);
    return canvas;
}

Canvas renderRunningScene() { return renderTree(eng::Director::getInstance()->getRunningScene()); }

}  // namespace render
