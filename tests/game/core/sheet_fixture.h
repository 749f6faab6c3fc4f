// Test helper: writes a sprite sheet (texture and format-2 property list) into a test world's content root.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"
#include "support/world.h"

namespace testkit {

// Builds a sprite sheet in two writes: a PNG of the given size, then a property list that names it
// only by the path the caller gives to each. Every frame is written with no offset, no rotation
// and a source size equal to its rectangle, so trimming and turning play no part. The two paths
// are independent, and nothing checks that a rectangle lies inside the texture.
struct SheetFrame {
    std::string name;
    eng::Rect rect;  // whole pixels, origin top-left
};

inline void writeSheet(const World& world, const std::string& plist, const std::string& texture, int width,
                       int height, const std::vector<SheetFrame>& frames) {
    world.writePng(texture, width, height);
    // Cuts the fraction before printing, since to_string on the float itself would give 32.000000;
    // 32.9 comes out as 32.
    auto number = [](float v) { return std::to_string(static_cast<int>(v)); };
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)";
    for (const SheetFrame& f : frames) {
        const std::string w = number(f.rect.size.width);
        const std::string h = number(f.rect.size.height);
        // The name goes into the XML as it stands, so it must hold no & or <.
        xml += "<key>" + f.name + "</key><dict><key>frame</key><string>{{" + number(f.rect.origin.x) + "," +
               number(f.rect.origin.y) + "},{" + w + "," + h + "}}</string><key>offset</key><string>{0,0}</string>" +
               "<key>rotated</key><false/><key>sourceSize</key><string>{" + w + "," + h + "}</string></dict>";
    }
    xml += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
    world.writeContent(plist, xml);
}

}  // namespace testkit
