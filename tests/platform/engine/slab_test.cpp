// Slabs: slot reuse, counts and blocks, many slots freed in any order, and the sprites and moves made in them.
#include "engine/slab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite.h"

using namespace eng;

namespace {

uintptr_t address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

}  // namespace

TEST(SlabTest, AFreedSlotIsTheNextOneHandedOut) {
    Slab slab(40, 8);
    void* a = slab.allocate();
    void* b = slab.allocate();
    void* c = slab.allocate();
    // A fresh block hands its slots out in address order.
    EXPECT_EQ(address(b), address(a) + slab.slotSize());
    EXPECT_EQ(address(c), address(b) + slab.slotSize());
    slab.deallocate(b);
    EXPECT_EQ(slab.allocate(), b);
    slab.deallocate(a);
    slab.deallocate(c);
    EXPECT_EQ(slab.allocate(), c);
    EXPECT_EQ(slab.allocate(), a);
    slab.deallocate(a);
    slab.deallocate(b);
    slab.deallocate(c);
}

TEST(SlabTest, CountsFollowTheSlotsAndTheBlocks) {
    Slab slab(40, 4);
    EXPECT_EQ(slab.slotSize(), 48u);  // rounded up to 16
    EXPECT_EQ(slab.blockCount(), 0u);
    std::vector<void*> slots;
    for (int i = 0; i < 4; ++i) slots.push_back(slab.allocate());
    EXPECT_EQ(slab.liveCount(), 4u);
    EXPECT_EQ(slab.blockCount(), 1u);
    slots.push_back(slab.allocate());
    EXPECT_EQ(slab.blockCount(), 2u);
    EXPECT_EQ(slab.capacity(), 8u);
    int outside = 0;
    EXPECT_FALSE(slab.owns(&outside));
    EXPECT_FALSE(slab.owns(static_cast<char*>(slots[0]) + 8));  // inside a slot, not its start
    for (void* slot : slots) {
        EXPECT_TRUE(slab.owns(slot));
        slab.deallocate(slot);
    }
    // Blocks stay for the next objects.
    EXPECT_EQ(slab.liveCount(), 0u);
    EXPECT_EQ(slab.capacity(), 8u);
    for (int i = 0; i < 8; ++i) slots.push_back(slab.allocate());
    EXPECT_EQ(slab.blockCount(), 2u);
    for (size_t i = 5; i < slots.size(); ++i) slab.deallocate(slots[i]);
}

// Slots freed and taken again in a scrambled order never overlap a live one, and the blocks grow only with the
// number alive at once.
TEST(SlabTest, ManySlotsFreedInAnyOrderKeepTheirNeighboursIntact) {
    constexpr size_t kPerBlock = 64;
    Slab slab(24, kPerBlock);
    std::mt19937 rng(7);
    struct Held {
        uint32_t* slot;
        uint32_t mark;
    };
    std::vector<Held> alive;
    uint32_t next = 1;
    const auto take = [&] {
        auto* slot = static_cast<uint32_t*>(slab.allocate());
        for (int w = 0; w < 6; ++w) slot[w] = next;  // the whole 24 bytes
        alive.push_back({slot, next++});
    };
    size_t most = 0;
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 500; ++i) take();
        most = std::max(most, alive.size());
        std::shuffle(alive.begin(), alive.end(), rng);
        const size_t drop = alive.size() / 2 + size_t(round % 3);
        for (size_t i = 0; i < drop; ++i) slab.deallocate(alive[alive.size() - 1 - i].slot);
        alive.resize(alive.size() - drop);
        for (const Held& h : alive) {
            for (int w = 0; w < 6; ++w) ASSERT_EQ(h.slot[w], h.mark) << "round " << round;
        }
        ASSERT_EQ(slab.liveCount(), alive.size());
    }
    EXPECT_EQ(slab.blockCount(), (most + kPerBlock - 1) / kPerBlock);
    std::set<uintptr_t> distinct;
    for (const Held& h : alive) {
        EXPECT_EQ(address(h.slot) % 16, 0u);
        distinct.insert(address(h.slot));
    }
    EXPECT_EQ(distinct.size(), alive.size());
    for (const Held& h : alive) slab.deallocate(h.slot);
    EXPECT_EQ(slab.liveCount(), 0u);
}

TEST(SlabTest, AnObjectSlabTakesOnlyItsOwnSize) {
    ObjectSlab objects(56, 16);
    void* own = objects.allocate(56);
    void* other = objects.allocate(72);
    EXPECT_EQ(objects.slab().owns(own), ObjectSlab::kEnabled);
    EXPECT_FALSE(objects.slab().owns(other));
    EXPECT_EQ(objects.slab().liveCount(), ObjectSlab::kEnabled ? 1u : 0u);
    objects.deallocate(other, 72);
    objects.deallocate(own, 56);
    EXPECT_EQ(objects.slab().liveCount(), 0u);
}

namespace {

class SlabObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { Director::getInstance()->end(); }
    void frame() { Director::getInstance()->step(1.0 / 60); }

    Scene* scene = nullptr;
};

}  // namespace

// A finished bubble's sprite and move give their places to the next bubble's, and the reference counts decide
// when that is. Without slabs (AddressSanitizer builds) both come from the plain heap.
TEST_F(SlabObjectsTest, ABubblesSpriteAndMoveTakeTheLastFinishedOnesPlaces) {
    const size_t sprites = Sprite::storage().liveCount();
    const size_t moves = MoveBy::storage().liveCount();
    Sprite* first = Sprite::create();
    MoveBy* firstMove = MoveBy::create(2.f / 60, Vec2(0, 10));
    EXPECT_EQ(Sprite::storage().owns(first), ObjectSlab::kEnabled);
    EXPECT_EQ(MoveBy::storage().owns(firstMove), ObjectSlab::kEnabled);
    if (!ObjectSlab::kEnabled) {
        frame();
        return;
    }
    EXPECT_EQ(Sprite::storage().liveCount(), sprites + 1);
    EXPECT_EQ(MoveBy::storage().liveCount(), moves + 1);
    scene->addChild(first);
    first->runAction(firstMove);
    const void* spritePlace = first;
    const void* movePlace = firstMove;
    RefPtr<Sprite> kept(first);  // held past its removal
    frame();
    frame();  // the move ends and the manager lets go of it
    EXPECT_EQ(MoveBy::storage().liveCount(), moves);
    first->removeFromParent();
    frame();
    EXPECT_EQ(Sprite::storage().liveCount(), sprites + 1) << "the last reference keeps the sprite";
    EXPECT_EQ(first->getPosition(), Vec2(0, 10));
    kept.reset();
    EXPECT_EQ(Sprite::storage().liveCount(), sprites);

    Sprite* second = Sprite::create();
    MoveBy* secondMove = MoveBy::create(1.f, Vec2(5, 0));
    EXPECT_EQ(static_cast<const void*>(second), spritePlace);
    EXPECT_EQ(static_cast<const void*>(secondMove), movePlace);
    // A new object in an old place starts as new.
    EXPECT_EQ(second->getReferenceCount(), 1u);
    EXPECT_EQ(second->getPosition(), Vec2());
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
    frame();
    EXPECT_EQ(Sprite::storage().liveCount(), sprites);
    EXPECT_EQ(MoveBy::storage().liveCount(), moves);
}

// A move-to is larger than a move: it takes the heap, and goes back there.
TEST_F(SlabObjectsTest, AMoveToIsMadeOnTheHeap) {
    const size_t moves = MoveBy::storage().liveCount();
    Node* node = Node::create();
    scene->addChild(node);
    MoveTo* to = MoveTo::create(1.f / 60, Vec2(3, 4));
    EXPECT_FALSE(MoveBy::storage().owns(to));
    node->runAction(to);
    frame();
    frame();
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
    EXPECT_EQ(MoveBy::storage().liveCount(), moves);
}

// Thousands alive at once, freed as their moves end in any order: each keeps its own state to the end.
TEST_F(SlabObjectsTest, ManyBubblesRiseAndEndInTheirOwnTime) {
    const size_t sprites = Sprite::storage().liveCount();
    const long live = Ref::liveCount();
    constexpr int kCount = 3000;
    std::vector<RefPtr<Sprite>> bubbles;
    for (int i = 0; i < kCount; ++i) {
        Sprite* bubble = Sprite::create();
        bubble->setPosition(Vec2(float(i), 0));
        scene->addChild(bubble);
        // 1 to 7 frames of rise, 60 units a second.
        const int frames = 1 + (i * 5) % 7;
        bubble->runAction(MoveBy::create(float(frames) / 60, Vec2(0, float(frames))));
        bubbles.emplace_back(bubble);
    }
    for (int f = 0; f < 8; ++f) frame();
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(bubbles[size_t(i)]->getPosition(), Vec2(float(i), float(1 + (i * 5) % 7)));
        ASSERT_EQ(bubbles[size_t(i)]->getNumberOfRunningActions(), 0u);
    }
    // Gone from the tree in a scrambled order; the last reference is ours.
    for (int i = 0; i < kCount; ++i) bubbles[size_t((i * 7919) % kCount)]->removeFromParent();
    frame();
    bubbles.clear();
    EXPECT_EQ(Ref::liveCount(), live);
    EXPECT_EQ(Sprite::storage().liveCount(), sprites);
    if (ObjectSlab::kEnabled) {
        EXPECT_GE(Sprite::storage().capacity(), size_t(kCount));
    }
}
