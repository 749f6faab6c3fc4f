// Instant actions.
#include "engine/action_instant.h"

namespace eng {

Show* Show::create() { return createAutoreleased<Show>(); }
void Show::update(float /*t*/) {
    if (target_) target_->setVisible(true);
}
Show* Show::clone() const { return Show::create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return createAutoreleased<Hide>(); }
void Hide::update(float /*t*/) {
    if (target_) target_->setVisible(false);
}
Hide* Hide::clone() const { return Hide::create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return createAutoreleased<ToggleVisibility>(); }
void ToggleVisibility::update(float /*t*/) {
    // Flips whatever state the node is in now, so a second update would undo the first.
    if (target_) target_->setVisible(!target_->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const { return ToggleVisibility::create(); }
// A toggle undoes itself, so the reverse is simply another toggle.
ToggleVisibility* ToggleVisibility::reverse() const { return ToggleVisibility::create(); }

Place* Place::create(const Vec2& position) { return createAutoreleased<Place>(position); }
bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}
void Place::update(float /*t*/) {
    if (target_) target_->setPosition(position_);
}
Place* Place::clone() const { return Place::create(position_); }
// The position the node had before is not recorded, so the reverse places it at the same point
// again.
Place* Place::reverse() const { return Place::create(position_); }

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }
bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}
void RemoveSelf::update(float /*t*/) {
    if (!target_) return;
    // Clean-up stops this action and forgets the target, so hold it until the removal returns.
    const RefPtr<Node> target(target_);
    // Goes through the local reference, because target_ may be cleared while this call is still
    // running.
    target->removeFromParentAndCleanup(cleanup_);
}
RemoveSelf* RemoveSelf::clone() const { return RemoveSelf::create(cleanup_); }
RemoveSelf* RemoveSelf::reverse() const { return RemoveSelf::create(cleanup_); }

CallFunc* CallFunc::create(std::function<void()> func) { return createAutoreleased<CallFunc>(std::move(func)); }
bool CallFunc::init(std::function<void()> func) {
    func_ = std::move(func);
    return true;
}
void CallFunc::update(float /*t*/) {
    // Calling an empty std::function throws std::bad_function_call, so an action without a
    // function does nothing.
    if (!func_) return;
    // The call may drop every other reference to this action; the function must outlive its own call.
    const RefPtr<CallFunc> self(this);
    func_();
}
// The copy gets its own std::function, but whatever that captured by pointer or reference stays
// shared between the two.
CallFunc* CallFunc::clone() const { return CallFunc::create(func_); }
// A call cannot be undone; the reverse makes the same call, so a sequence that contains one can
// still be reversed.
CallFunc* CallFunc::reverse() const { return CallFunc::create(func_); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> func) {
    return createAutoreleased<CallFuncN>(std::move(func));
}
bool CallFuncN::init(std::function<void(Node*)> func) {
    func_ = std::move(func);
    return true;
}
void CallFuncN::update(float /*t*/) {
    if (!func_) return;
    // The same hold as in CallFunc::update: the function may release this action while it runs.
    const RefPtr<CallFuncN> self(this);
    // Passes the target as it stands, without a null test, so the function has to expect null if
    // the action has no target.
    func_(target_);
}
CallFuncN* CallFuncN::clone() const { return CallFuncN::create(func_); }
CallFuncN* CallFuncN::reverse() const { return CallFuncN::create(func_); }

}  // namespace eng
