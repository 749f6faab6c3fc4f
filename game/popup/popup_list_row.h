// The list row the games-service and opinion popups share: a pale full-width button between two thin lines.
#pragma once

#include "engine/types.h"

namespace eng::ui {
class Button;
}

namespace lumareef {

// A row button of the given design size carrying its row number as its tag; null when it cannot be made.
// Its content (icon, text, caption) and its touch callback are the caller's.
eng::ui::Button* createListRow(eng::Size size, int row);

}  // namespace lumareef
