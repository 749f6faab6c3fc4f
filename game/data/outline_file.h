// Outline files: a picture's traced outline stored beside it, written by the content packer, read by the game.
#pragma once

#include <string>
#include <string_view>

#include "engine/sprite.h"
#include "engine/types.h"

namespace lumareef {

// The trace settings of the floor outlines: how far an outline may stray from the alpha edge (points),
// and the alpha (0..1) at or below which a pixel counts as transparent.
inline constexpr float kOutlineEpsilon = 2.f;
inline constexpr float kOutlineThreshold = 0.05f;
// The rectangle of its picture the floor build shows and outlines: the 720 x 1280 design screen from the
// top-left, whatever the picture's own size.
inline constexpr float kFloorOutlineWidth = 720.f;
inline constexpr float kFloorOutlineHeight = 1280.f;

// The outline of "img/a.png" lives in "img/a.png.outline".
inline constexpr std::string_view kOutlineSuffix = ".outline";
std::string outlineFileFor(std::string_view picture);

// What an outline was traced from. A reader uses the outline only when all of it matches what it would
// trace now; the size is the picture's as its PNG header gives it, so replaced art is never outlined stale.
struct OutlineSource {
    std::string picture;  // content path of the picture
    int width = 0;
    int height = 0;
    eng::Rect rect;  // the traced rectangle of the picture
    float epsilon = 0.f;
    float threshold = 0.f;
    bool operator==(const OutlineSource&) const = default;
};

// Text, LF line ends, every float in its shortest form that reads back to the same value:
//   lumareef-outline 1
//   picture <content path>
//   size <width> <height>
//   rect <x> <y> <width> <height>
//   epsilon <e>
//   threshold <t>
//   vertices <n>        then n lines "<x> <y>"
//   indices <m>         then m / 3 lines "<a> <b> <c>", each below n
//   end
std::string writeOutlineFile(const OutlineSource& source, const eng::PolygonInfo& outline);

// Parses a whole outline file. False, with `error` saying what is wrong and both outputs untouched, for
// anything but a complete file in the layout above (a truncated file lacks its "end").
bool readOutlineFile(std::string_view text, OutlineSource& source, eng::PolygonInfo& outline, std::string& error);

}  // namespace lumareef
