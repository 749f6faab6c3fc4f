// The floor pictures' outlines, traced once by the packer so the game does not trace them at every start.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "contentpack/assets.h"

namespace contentpack {

// A floor picture: img/aquarium/theme/<theme>_theme/<cell>.png with <theme> and <cell> two or more digits,
// the names the aquarium's floor build makes from the theme table's cell lists. The rule goes by the path
// alone, so it holds for generated placeholders and for real art copied from the sources alike.
bool isFloorPicture(std::string_view path);

// Adds "<picture>.outline" (data/outline_file.h) for every floor picture among `outputs`: the outline
// eng::PolygonInfo::autoPolygon gives for the rectangle the floor build asks for (the design screen's,
// 0, 0, 720, 1280, whatever the picture's size) with the game's floor trace settings.
// False, with `error` naming the picture, when one cannot be decoded or its outline's path is taken.
bool addFloorOutlines(std::map<std::string, OutputFile>& outputs, size_t& added, std::string& error);

}  // namespace contentpack
