// A call on every frame of a run in the runner's child, for tests that look at a screen while a script plays it.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/scheduler.h"

namespace runnertest {

// Schedules `each` on every frame under `key`, on a node of its own that lives for the whole process (a run's child
// ends with it).
inline void watchEveryFrame(const std::string& key, std::function<void()> each) {
    static eng::Node* const watcher = [] {
        eng::Node* node = eng::Node::create();
        node->retain();
        return node;
    }();
    eng::Scheduler::instance().schedule(
        watcher, [each = std::move(each)](float) { each(); }, 0.f, -1, 0.f, key, false);
}

}  // namespace runnertest
