// Layout.
#include "engine/ui/layout.h"

namespace eng::ui {

// Containers are placed by their bottom-left corner.
Layout::Layout() { setAnchorPoint({0.f, 0.f}); }

Layout* Layout::create() { return createAutoreleased<Layout>(); }

bool Layout::init() { return Widget::init(); }

}  // namespace eng::ui
