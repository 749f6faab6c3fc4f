// UnCross rules: the stage's text.
#include "puzzles/uncross/uncross_rules.h"

#include "puzzles/stage_lines.h"

namespace lumareef::uncross {

std::string stageText(const std::vector<std::string>& lines, int stage) { return stageLine(lines, stage); }

}  // namespace lumareef::uncross
