// GameData: the theme-fixed decorations drawn over the aquarium themes' pictures.
#include "data/game_data.h"

// Attaches nothing yet: the ornaments arrive with the theme-fixed decoration table.
void GameData::fnThemeFixingDecoCreate(std::string /*path*/, eng::Node* /*parent*/) {}
