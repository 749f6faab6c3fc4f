// RollerSplat rules: the stage's text from the kept stage lines; the screen parses its board from it.
#pragma once

#include <string>
#include <vector>

namespace lumareef::roller_splat {

// The text of the stage among GameData's RollerSplat lines (cut at their line ends); empty outside the list.
std::string stageText(const std::vector<std::string>& lines, int stage);

}  // namespace lumareef::roller_splat
