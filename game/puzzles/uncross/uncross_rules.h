// UnCross rules: the stage's text from the kept stage lines; the screen parses its board from it.
#pragma once

#include <string>
#include <vector>

namespace lumareef::uncross {

// The text of the stage among GameData's UnCross lines (each with its line end); empty outside the list.
std::string stageText(const std::vector<std::string>& lines, int stage);

}  // namespace lumareef::uncross
