// GamePopupHardPuzzle: the banner's art, the choice of announcing a pair and its self-close.
#include "play/game_popup_hard_puzzle.h"

#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "base/text_format.h"
#include "data/game_data.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"
#include "skeleton/skeleton_animation.h"

namespace {

// The bonus label starts with this same text and keeps it until fnUpdate writes the factor.
constexpr int kTitle = 331;
constexpr float kShowSeconds = 2.f;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }

}  // namespace

GamePopupHardPuzzle::GamePopupHardPuzzle() {
    fnCreatePopupBG(lumareef::popupText(kTitle), eng::Size(630.f, 335.f), eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
}

void GamePopupHardPuzzle::fnInit() {
    // Without the frame nothing is built and m_pBonusLB stays null, which is why fnUpdate checks
    // it before writing.
    if (m_pPopupBG == nullptr) return;
    // Only the art shows: the frame stays transparent while its children fade in.
    fnKeepFrameOpacity(0);
    if (m_pCloseBtn != nullptr) m_pCloseBtn->setVisible(false);
    const eng::Size frame = m_pPopupBG->getContentSize();
    // Places are fractions of the frame's size, so the art follows the frame: at 630 by 335,
    // at(0.5, 0.365) gives (315, 122.3).
    const auto at = [&frame](float x, float y) { return eng::Vec2(frame.width * x, frame.height * y); };
    // A picture that could not be made is skipped here, so the rest of the banner still builds.
    const auto place = [this](eng::Sprite* sprite, eng::Vec2 position, int z) {
        if (sprite == nullptr) return;
        sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        sprite->setPosition(position);
        m_pPopupBG->addChild(sprite, z);
    };
    // At z -1 the sign lies under the bonus row at 0 and over the fire at -10.
    place(images()->fnCreateImg("popup/hard/hard_stage.png", false, false, false, false), at(0.5f, 0.5f), -1);
    if (m_pTitleLine != nullptr) m_pTitleLine->setColor(eng::Color3B::white());
    if (m_pTitleLB != nullptr) m_pTitleLB->setTextColor(eng::Color4B(255, 255, 255, 255));
    place(images()->fnCreateImg("popup/hard/bonus.png", false, false, false, false), at(0.5f, 0.615f), 0);
    if (eng::Sprite* coin = images()->fnCreateImg("common/coin_137.png", false, false, false, false)) {
        coin->setScale(0.6f);
        place(coin, at(0.335f, 0.365f), 0);
    }
    place(images()->fnCreateImg("popup/hard/x.png", false, false, false, false), at(0.5f, 0.365f), 0);
    m_pBonusLB = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        lumareef::popupText(kTitle), "", 70.f, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center,
        false);
    if (m_pBonusLB != nullptr) {
        m_pBonusLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pBonusLB->setPosition(at(0.68f, 0.365f));
        m_pBonusLB->setTextColor(eng::Color4B(255, 255, 255, 255));
        m_pPopupBG->addChild(m_pBonusLB);
    }
    if (skel::SkeletonAnimation* fire = images()->fnCreateSpine("common/fire.json", "common/fire.atlas", 1.f)) {
        // Anchored at its bottom centre and placed on the frame's top edge, the flame rises from
        // there; it loops for as long as the banner lives.
        fire->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        fire->setPosition(at(0.5f, 1.f));
        fire->setAnimation(0, "normal", true);
        m_pPopupBG->addChild(fire, -10);
    }
}

bool GamePopupHardPuzzle::fnUpdate(eGAME_NAME kind, int stage) {
    // The last announced pair skips the table, so restarting that stage finds no row. Only a
    // successful announcement replaces the pair: after stage 12 is announced, a plain stage 13
    // leaves 12 stored, and going back to 12 stays silent.
    const tagPUZZLEHARDINFO* row = (kind == m_eShownKind && stage == m_nShownStage)
                                       ? nullptr
                                       : GameData::getShareGameData()->fnGetPuzzleHardInfo(kind, stage);
    if (row == nullptr) {
        // Already announced, or not a hard stage: a banner still up for the pair goes.
        GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_HARD_PUZZLE);
        return false;
    }
    m_eShownKind = kind;
    m_nShownStage = stage;
    // The label holds the bare number, since the times sign is its own picture: a value of 3 shows
    // as 3.
    if (m_pBonusLB != nullptr) m_pBonusLB->setString(lumareef::formatText("%d", {row->nValue}));
    // On the banner itself, so it goes with the node.
    runAction(eng::Sequence::create(eng::DelayTime::create(kShowSeconds), eng::CallFunc::create([this] { fnClose(); })));
    return true;
}

void GamePopupHardPuzzle::fnClose() {
    // The guide call after this uses no member of the banner, so it does not depend on the node
    // outliving its close.
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_HARD_PUZZLE);
    GameGuideMgr::getShareGameGuideMgr()->fnGuideSetting(eGUIDE_KIND_HINT);
}
