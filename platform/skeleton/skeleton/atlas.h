// Texture atlas files of our own text form: pages (image names) and the regions cut from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skel {

struct AtlasRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // pixels of the page image
};

struct AtlasPage {
    std::string image;  // file name of the page image, beside the atlas file
    std::vector<AtlasRegion> regions;
};

struct Atlas {
    std::vector<AtlasPage> pages;

    // Null when the text is not a valid atlas; `error` then says why. Page images are not read.
    static std::optional<Atlas> parse(std::string_view text, std::string& error);
};

}  // namespace skel
