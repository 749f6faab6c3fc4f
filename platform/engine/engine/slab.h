// Slabs: fixed-size slots carved from blocks, for engine objects made and dropped by the thousand.
#pragma once

#include <cstddef>
#include <vector>

// AddressSanitizer builds: freed slots are poisoned, and the object slabs use the plain heap.
#if defined(__SANITIZE_ADDRESS__)
#define ENG_SLAB_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENG_SLAB_ASAN 1
#endif
#endif

namespace eng {

// Slots of one size in blocks of a fixed count, handed out from a free list: a freed slot is the next one
// given, so the objects alive at once lie side by side in a few blocks instead of among everything else on
// the heap. Blocks are kept until the slab goes; under AddressSanitizer a free slot is poisoned until it is handed out again. Not thread safe, like the rest of the engine's objects.
class Slab {
public:
    // slotSize is rounded up to a multiple of 16; blocks start on a 64-byte line.
    Slab(size_t slotSize, size_t slotsPerBlock);
    ~Slab();
    Slab(const Slab&) = delete;
    Slab& operator=(const Slab&) = delete;

    void* allocate();
    // The slot must come from this slab's allocate() and not be freed already.
    void deallocate(void* slot);

    size_t slotSize() const { return slotSize_; }
    size_t liveCount() const { return live_; }
    size_t capacity() const { return blocks_.size() * perBlock_; }
    size_t blockCount() const { return blocks_.size(); }
    bool owns(const void* p) const;

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    void addBlock();

    size_t slotSize_;
    size_t perBlock_;
    std::vector<std::byte*> blocks_;
    FreeSlot* free_ = nullptr;
    size_t live_ = 0;
};

// The storage of one engine class whose objects come and go in large numbers (a rising bubble is a sprite
// and a move). Objects of exactly that size take a slab slot; a subclass of another size, and every object in
// a build with AddressSanitizer (whose checks of freed memory a reused slot would hide), take the plain heap.
class ObjectSlab {
public:
    ObjectSlab(size_t objectSize, size_t objectsPerBlock) : slab_(objectSize, objectsPerBlock), objectSize_(objectSize) {}

    void* allocate(size_t size) { return fromSlab(size) ? slab_.allocate() : ::operator new(size); }
    void deallocate(void* p, size_t size) {
        if (fromSlab(size))
            slab_.deallocate(p);
        else
            ::operator delete(p);
    }
    const Slab& slab() const { return slab_; }

    // False in a build with AddressSanitizer.
#ifdef ENG_SLAB_ASAN
    static constexpr bool kEnabled = false;
#else
    static constexpr bool kEnabled = true;
#endif

private:
    bool fromSlab(size_t size) const { return kEnabled && size == objectSize_; }

    Slab slab_;
    size_t objectSize_;
};

}  // namespace eng
