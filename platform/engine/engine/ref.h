// Reference counting, the per-frame autorelease pool and a retaining smart pointer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

// Base of every engine object. Born with one reference; create functions autorelease it, so
// an object nobody retains dies when the pool drains at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Inline: every frame retains and releases many times over.
    void retain() {
        if (magic_ != kAliveMagic || refCount_ == 0) misuse("retain");
        ++refCount_;
    }
    void release() {
        if (magic_ != kAliveMagic || refCount_ == 0) misuse("release");
        if (--refCount_ == 0) destroy();
    }
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

    // Number of Ref objects alive in the process; tests use it to catch leaks.
    static long liveCount();

protected:
    Ref();
    virtual ~Ref();

private:
    static constexpr uint32_t kAliveMagic = 0x52454641;  // "REFA"

    // A released object used again: fails loudly rather than corrupt memory further.
    [[noreturn]] static void misuse(const char* what);
    void destroy();

    unsigned refCount_ = 1;
    uint32_t magic_;  // poisoned on destruction so a use after release fails loudly
};

// Objects autoreleased since the last drain. The director drains it once per frame, after
// the scheduler, the actions and the deferred releases have run.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object);
    // Releases every pooled object once; objects autoreleased while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Creates a T, runs its init(args...) and autoreleases it; null when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Holds one reference for as long as it lives.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT(google-explicit-constructor)
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset(T* p = nullptr) { *this = RefPtr(p); }

private:
    T* p_ = nullptr;
};

}  // namespace eng
