// Draw order: local z, order of arrival, protected children, global z and hidden subtrees.
#include <gtest/gtest.h>

#include <vector>

#include "engine/sprite.h"
#include "render_fixture.h"

using namespace rendertest;

namespace {

// Stacks 10 x 10 squares over the same cells, renders the tree to a small canvas and reads one
// cell to learn which square was drawn last. The squares share one white picture and are tinted
// per node, so the colour found names the node on top. Each test starts from a world of its own,
// and several render the same tree again after changing one ordering input. The last test compares
// lit boxes instead, because it asks whether nodes are drawn at all.
eng::Sprite* square(const testkit::World& world, eng::Color3B colour) {
    eng::Sprite* s = eng::Sprite::create(plainPicture(world, "img/white.png", 10, 10, kWhite));
    s->setAnchorPoint({0, 0});
    s->setColor(colour);
    return s;
}

// With the anchor in the bottom-left corner and no position set, the stacked squares cover cells 0
// to 9 both ways, so (5, 5) lies inside all of them.
eng::Color4B top(eng::Node* root) { return cell(render::renderTree(root, 10, 10), 5, 5); }

const eng::Color3B kR{255, 0, 0}, kG{0, 255, 0}, kB{0, 0, 255};

}  // namespace

TEST(RenderOrder, LocalZThenArrivalDecidesWhatIsOnTop) {
    testkit::World world;
    struct Case {
        const char* name;
        int zRed, zGreen, zBlue;
        eng::Color4B expected;
    };
    const Case cases[] = {
        {"equal z: the last added", 0, 0, 0, kBlue},
        {"higher z wins", 2, 1, 0, kRed},
        {"negative z below the rest", 0, -1, -2, kRed},
    };
    // Arrival is red, green, blue in each case: with z 0, 0, 0 blue ends on top, with 0, -1, -2
    // red does although it came first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Node* root = eng::Node::create();
        root->addChild(square(world, kR), c.zRed);
        root->addChild(square(world, kG), c.zGreen);
        root->addChild(square(world, kB), c.zBlue);
        EXPECT_EQ(top(root), c.expected) << text(top(root));
    }
    // Reordering to an equal z makes the child the latest arrival.
    eng::Node* root = eng::Node::create();
    eng::Sprite* red = square(world, kR);
    root->addChild(red);
    root->addChild(square(world, kG));
    // Green covers red up to here. The z stays 0, so only a new place in the arrival order can
    // bring red up.
    root->reorderChild(red, 0);
    EXPECT_EQ(top(root), kRed);
}

TEST(RenderOrder, ChildrenBelowZeroGoUnderTheirParent) {
    testkit::World world;
    for (int z : {-1, 1}) {
        SCOPED_TRACE(z);
        eng::Sprite* parent = square(world, kR);
        parent->addChild(square(world, kG), z);
        eng::Node* root = eng::Node::create();
        root->addChild(parent);
        EXPECT_EQ(top(root), z < 0 ? kRed : kGreen);
    }
}

TEST(RenderOrder, GlobalZDrawsAcrossTheTree) {
    testkit::World world;
    eng::Node* root = eng::Node::create();
    eng::Node* early = eng::Node::create();
    eng::Sprite* deep = square(world, kR);
    early->addChild(deep);
    root->addChild(early);
    root->addChild(square(world, kG));
    EXPECT_EQ(top(root), kGreen);
    // Red hangs in a subtree that tree order draws before green; global z 5 takes it out of that
    // order and past green.
    deep->setGlobalZOrder(5);
    EXPECT_EQ(top(root), kRed);
    // From bottom to top the order is now red at global z -1, blue at local z -10, green at local
    // z 0.
    deep->setGlobalZOrder(-1);
    root->addChild(square(world, kB), -10);  // below in the tree, but global z 0 is above -1
    EXPECT_EQ(top(root), kGreen);
}

TEST(RenderOrder, MatchesTheEnginesVisitOrderWithProtectedChildren) {
    testkit::World world;
    // Every square covers the same cell: the last one the engine visits must be the one seen.
    const std::vector<eng::Color3B> colours = {{255, 0, 0},   {0, 255, 0},  {0, 0, 255},   {255, 255, 0},
                                               {0, 255, 255}, {255, 0, 255}, {128, 128, 128}, {255, 255, 255}};
    struct Placement {
        bool guarded;
        int z;
    };
    const std::vector<Placement> placements[] = {
        {{false, -1}, {true, -1}, {false, 0}, {true, 0}},
        {{true, 0}, {false, 0}, {true, -2}, {false, -2}},
        {{false, 3}, {true, 3}, {true, 1}, {false, -5}},
        {{true, -1}, {false, -1}},
    };
    for (const std::vector<Placement>& set : placements) {
        eng::Node* root = eng::Node::create();
        // This near-black is not among the child colours, so the host can be told apart when it is
        // the topmost node, as with two children at z -1.
        eng::Sprite* host = square(world, {10, 10, 10});
        root->addChild(host);
        std::vector<eng::Sprite*> made;
        for (size_t i = 0; i < set.size(); ++i) {
            eng::Sprite* s = square(world, colours[i]);
            if (set[i].guarded) host->addProtectedChild(s, set[i].z);
            else host->addChild(s, set[i].z);
            made.push_back(s);
        }
        eng::Node* last = nullptr;
        // Each call overwrites the pointer, so the last node visited remains. The expected colour
        // thus follows the engine's own order instead of a table.
        host->visitInDrawOrder([&](eng::Node* n) { last = n; });
        const eng::Color3B expected = last->getColor();
        EXPECT_EQ(top(root), eng::Color4B(expected.r, expected.g, expected.b, 255));
    }
}

TEST(RenderOrder, HiddenNodesHideTheirWholeSubtree) {
    testkit::World world;
    eng::Node* root = eng::Node::create();
    eng::Sprite* parent = square(world, kR);
    eng::Sprite* child = square(world, kG);
    // Placed beside its parent, the child lights cells 10 to 19 on its own, so it would show if
    // only the parent were hidden.
    child->setPosition(10, 0);
    parent->addChild(child);
    root->addChild(parent);
    parent->setVisible(false);
    EXPECT_EQ(litBounds(render::renderTree(root, 20, 10)), eng::Rect());
    parent->setVisible(true);
    child->setVisible(false);
    EXPECT_EQ(litBounds(render::renderTree(root, 20, 10)), eng::Rect(0, 0, 10, 10));
}
