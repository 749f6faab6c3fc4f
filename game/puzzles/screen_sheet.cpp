// The sheet a puzzle screen holds for its life.
#include "puzzles/screen_sheet.h"

#include <utility>

#include "core/game_image_mgr.h"

namespace lumareef {

ScreenSheet::ScreenSheet(std::string plist, std::string texture) : m_strPlist(std::move(plist)) {
    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist(m_strPlist, std::move(texture));
}

ScreenSheet::~ScreenSheet() { GameImageMgr::getShareGameImageMgr()->fnImageFileDestroyPlist(m_strPlist); }

}  // namespace lumareef
