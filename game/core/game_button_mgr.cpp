// GameButtonMgr: button creation with the popup-sheet redirect, and the press feedback on children.
#include "core/game_button_mgr.h"

#include "core/game_image_mgr.h"

GameButtonMgr* GameButtonMgr::sm_pButtonMgr = nullptr;

namespace {
constexpr float kPressedScale = 1.1f;
constexpr float kReleasedScale = 1.f;
}  // namespace

GameButtonMgr* GameButtonMgr::getShareGameButtonMgr() {
    if (sm_pButtonMgr == nullptr) sm_pButtonMgr = new GameButtonMgr();
    return sm_pButtonMgr;
}

eng::ui::Button* GameButtonMgr::fnCreateBtn(std::string normal, std::string pressed, std::string disabled,
                                            TextureResType source, bool scale9, bool skipPopupRedirect) {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    if (!skipPopupRedirect && !normal.empty() && normal.find("popup/") != std::string::npos) {
        // Popup pictures are frames of the popup sheets, named by their bare file name.
        for (std::string* name : {&normal, &pressed, &disabled})
            if (!name->empty()) *name = images->fnPopupFolderImgCreateCheck(*name);
        source = TextureResType::PLIST;
    }

    eng::ui::Button* button = nullptr;
    if (!normal.empty()) {
        if (source == TextureResType::LOCAL) {
            for (std::string* name : {&normal, &pressed, &disabled})
                if (!name->empty()) *name = images->fnTransformToFitTheTheme(*name);
        }
        button = eng::ui::Button::create(normal, pressed, disabled, source);
    } else {
        button = eng::ui::Button::create();
    }
    if (button == nullptr) return nullptr;

    button->setPressedActionEnabled(true);
    if (scale9) {
        // Stretched pictures would zoom out of their frame; nine-slice buttons scale their children instead.
        button->setScale9Enabled(true);
        button->setPressedActionEnabled(false);
    }
    return button;
}

void GameButtonMgr::fnChildrenScale(eng::ui::Button* button, TouchEventType event, bool skip, eng::Node* extra) {
    if (button == nullptr || skip) return;
    const bool down = event == TouchEventType::BEGAN || event == TouchEventType::MOVED;
    const float scale = down ? kPressedScale : kReleasedScale;

    for (eng::Node* child : button->getChildren()) child->setScale(scale);

    const eng::Size picture = button->getNormalTextureSize();
    const bool engineZooms = !button->isScale9Enabled() && (picture.width != 0.f || picture.height != 0.f);
    if (engineZooms) return;
    // No zoom of the engine's: the caption and the caller's extra node take the feedback too.
    if (eng::Label* caption = button->getTitleRenderer()) caption->setScale(scale);
    if (extra != nullptr) extra->setScale(scale);
}
