// Reference counting and the autorelease pool.
#include "engine/ref.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {
constexpr uint32_t kDeadMagic = 0xDEADBEEF;
long g_live = 0;
}  // namespace

void Ref::misuse(const char* what) {
    std::fprintf(stderr, "### engine: %s on a destroyed or corrupt object ###\n", what);
    std::abort();
}

void Ref::destroy() { delete this; }

Ref::Ref() : magic_(kAliveMagic) { ++g_live; }

Ref::~Ref() {
    magic_ = kDeadMagic;
    --g_live;
}

Ref* Ref::autorelease() {
    if (magic_ != kAliveMagic) misuse("autorelease");
    AutoreleasePool::instance().add(this);
    return this;
}

long Ref::liveCount() { return g_live; }

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool* pool = new AutoreleasePool();  // never destroyed: objects may outlive statics
    return *pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
    // The storage is kept for the next frame unless releases have autoreleased more meanwhile.
    batch.clear();
    if (objects_.empty()) objects_.swap(batch);
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace eng
