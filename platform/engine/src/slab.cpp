// Slabs: blocks of fixed-size slots and their free list.
#include "engine/slab.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#ifdef ENG_SLAB_ASAN
#include <sanitizer/asan_interface.h>
// Hands out fixed-size slots and takes them back through a free list whose links live inside the
// free slots themselves. allocate pops the head and adds a block when the list is empty;
// deallocate pushes the slot back, and blocks are freed together in the destructor. Under
// ENG_SLAB_ASAN free slots are poisoned, so each must be unpoisoned before its link is read.
#define ENG_SLAB_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENG_SLAB_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ENG_SLAB_POISON(p, n) ((void)(p), (void)(n))
#define ENG_SLAB_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace eng {

namespace {
constexpr size_t kSlotAlign = 16;
constexpr std::align_val_t kBlockAlign{64};
}  // namespace

// Slots are rounded up to a multiple of 16 and must be able to hold a link: 20 bytes becomes (20 +
// 15) / 16 * 16 = 32.
Slab::Slab(size_t slotSize, size_t slotsPerBlock)
    : slotSize_((std::max(slotSize, sizeof(FreeSlot)) + kSlotAlign - 1) / kSlotAlign * kSlotAlign),
      perBlock_(slotsPerBlock == 0 ? 1 : slotsPerBlock) {}

Slab::~Slab() {
    for (std::byte* block : blocks_) {
        ENG_SLAB_UNPOISON(block, slotSize_ * perBlock_);
        ::operator delete(block, kBlockAlign);
    }
}

// The new block's slots go on the free list in address order, so objects made one after another sit in a row.
void Slab::addBlock() {
    auto* block = static_cast<std::byte*>(::operator new(slotSize_ * perBlock_, kBlockAlign));
    blocks_.push_back(block);
    for (size_t i = perBlock_; i-- > 0;) {
        auto* slot = reinterpret_cast<FreeSlot*>(block + i * slotSize_);
        slot->next = free_;
        free_ = slot;
    }
    // Poisoning comes last because the loop writes a link into each slot.
    ENG_SLAB_POISON(block, slotSize_ * perBlock_);
}

void* Slab::allocate() {
    if (free_ == nullptr) addBlock();
    FreeSlot* slot = free_;
    ENG_SLAB_UNPOISON(slot, slotSize_);
    free_ = slot->next;
    ++live_;
    return slot;
}

void Slab::deallocate(void* p) {
    if (p == nullptr) return;
    if (live_ == 0) {
        std::fprintf(stderr, "### engine: a slab slot freed twice or not from this slab ###\n");
        std::abort();
    }
    auto* slot = static_cast<FreeSlot*>(p);
    // The link is written before the slot is poisoned again.
    slot->next = free_;
    free_ = slot;
    --live_;
    ENG_SLAB_POISON(slot, slotSize_);
}

bool Slab::owns(const void* p) const {
    const auto* at = static_cast<const std::byte*>(p);
    // A pointer into the middle of a slot is refused; a free slot still counts as owned.
    for (const std::byte* block : blocks_)
        if (at >= block && at < block + slotSize_ * perBlock_) return (size_t(at - block) % slotSize_) == 0;
    return false;
}

}  // namespace eng
