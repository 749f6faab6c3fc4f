// RollerSplat rules: the stage's text.
#include "puzzles/roller_splat/roller_splat_rules.h"

#include "puzzles/stage_lines.h"

namespace lumareef::roller_splat {

std::string stageText(const std::vector<std::string>& lines, int stage) { return stageLine(lines, stage); }

}  // namespace lumareef::roller_splat
