// A sprite sheet a puzzle screen loads as it is made and lets go of as it goes.
#pragma once

#include <string>

namespace lumareef {

class ScreenSheet {
public:
    // Both are full asset paths; a sheet already loaded is kept as it is.
    ScreenSheet(std::string plist, std::string texture);
    ~ScreenSheet();
    ScreenSheet(const ScreenSheet&) = delete;
    ScreenSheet& operator=(const ScreenSheet&) = delete;

private:
    std::string m_strPlist;
};

}  // namespace lumareef
