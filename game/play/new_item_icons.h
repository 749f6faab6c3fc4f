// Picture paths of the things a clear unlocks: a fish, a decoration, a puzzle kind.
#pragma once

#include <string>

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
struct tagPUZZLEGAMEINFO;

namespace lumareef {

// "m" for the fish kinds drawn at the medium size, "l" for the rest.
const char* fishIconSize(int kind);
// "aquarium/fish/%02d_%s/%s_%s_%s/ico.png": kind, file name twice, colour "ad", size part.
std::string fishIconPath(const tagAQUARIUMFISHDATA& fish);
// "aquarium/deco/%02d_deco/deco_%s/ico.png": kind and colour part.
std::string decoIconPath(const tagAQUARIUMDECODATA& deco, const char* colour);
// "popup/common/%s.png" of the kind's icon name.
std::string puzzleIconPath(const tagPUZZLEGAMEINFO& puzzle);

}  // namespace lumareef
