// GameButtonMgr: buttons from up to three pictures and the press feedback every game button gives.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/ui/button.h"

class GameButtonMgr {
public:
    using TextureResType = eng::ui::Widget::TextureResType;
    using TouchEventType = eng::ui::Widget::TouchEventType;

    static GameButtonMgr* getShareGameButtonMgr();
    static GameButtonMgr* sm_pButtonMgr;

    GameButtonMgr() = default;
    GameButtonMgr(const GameButtonMgr&) = delete;
    GameButtonMgr& operator=(const GameButtonMgr&) = delete;

    // A button of the normal, pressed and disabled pictures (empty names are left out; no normal picture gives
    // a picture-less button). Pictures under "popup/" come from the loaded sheets unless skipPopupRedirect is set;
    // file names are relative to "img/". Zoom on press, except for nine-slice buttons. Null when nothing was made.
    eng::ui::Button* fnCreateBtn(std::string normal, std::string pressed, std::string disabled, TextureResType source,
                                 bool scale9, bool skipPopupRedirect);
    // The press feedback: children (and for nine-slice or picture-less buttons the caption and extra node too)
    // grow to 1.1 while the finger is down and return to 1.0 when it lifts. Nothing for null or when skipped.
    void fnChildrenScale(eng::ui::Button* button, TouchEventType event, bool skip, eng::Node* extra);
};
