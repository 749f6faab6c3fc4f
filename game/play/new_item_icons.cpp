// Unlock icon paths.
#include "play/new_item_icons.h"

#include "base/text_format.h"
#include "data/records/aquarium_records.h"
#include "data/records/puzzle_records.h"

namespace lumareef {

// Builds picture paths by filling text patterns with a record's kind number and its name, colour
// or size part. The size part is looked up here: the ranges include both ends, so fish 12 to 14
// give "m", while 11 and 15 fall through to "l".
const char* fishIconSize(int kind) {
    struct Range {
        int first, last;
    };
    static constexpr Range kMedium[] = {{9, 10}, {12, 14}, {17, 18}, {26, 30}, {201, 220}, {302, 333}};
    for (const Range& r : kMedium)
        if (kind >= r.first && kind <= r.last) return "m";
    return "l";
}

std::string fishIconPath(const tagAQUARIUMFISHDATA& fish) {
    const int kind = static_cast<int>(fish.eKind);
    // The folder number is padded to two digits, so kind 7 starts with "07_" and kind 201 keeps
    // its three.
    return formatText("aquarium/fish/%02d_%s/%s_%s_%s/ico.png",
                      {kind, fish.strFileName, fish.strFileName, "ad", fishIconSize(kind)});
}

std::string decoIconPath(const tagAQUARIUMDECODATA& deco, const char* colour) {
    return formatText("aquarium/deco/%02d_deco/deco_%s/ico.png", {static_cast<int>(deco.eKind), colour});
}

std::string puzzleIconPath(const tagPUZZLEGAMEINFO& puzzle) {
    return formatText("popup/common/%s.png", {puzzle.strPuzzleIcon});
}

}  // namespace lumareef
