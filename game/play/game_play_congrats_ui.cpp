// GamePlayCongratsUI: resting layout, the timed entrance and the way back.
#include "play/game_play_congrats_ui.h"

#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "base/puzzle_kind_table.h"
#include "data/game_data.h"
#include "data/records/puzzle_records.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Lays out the congratulations screen and plays its timed entrance. fnInit puts each node at its
// resting place; fnShow reads those places back, moves or shrinks the nodes away from them and
// animates them home, so fnInit has to run first. The entrance is staggered by delays: the icon at
// 0.4 s, title and backdrop at 0.8 s, name and button at 1.4 s. The button then leads to the
// aquarium.
constexpr const char* kSheet = "img/ui/game_result.plist";
constexpr const char* kSheetTexture = "img/ui/game_result.png";
constexpr int kBackCaption = 192;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
float viewScale() { return GameMath::getShareGameMath()->fnScreenViewSizeScale(); }

// Fade in while growing to 1.1 s, then 0.95 s, then s.
eng::FiniteTimeAction* pop(float s) {
    // Takes 0.5 s in all; for s = 2 the scale goes to 2.2, then 1.9, then 2.
    return eng::Sequence::create({eng::Spawn::create({eng::FadeIn::create(0.3f), eng::ScaleTo::create(0.3f, 1.1f * s)}),
                                  eng::ScaleTo::create(0.1f, 0.95f * s), eng::ScaleTo::create(0.1f, s)});
}

// The node is made transparent and half-sized at once, not after the delay, so it doesn't show in
// its final form while it waits.
void popAfter(eng::Node* node, float delay, float s) {
    if (node == nullptr) return;
    node->setOpacity(0);
    node->setScale(0.5f * s);
    node->runAction(eng::Sequence::create({eng::DelayTime::create(delay), pop(s)}));
}

// Takes the pointer by reference, so the member itself is cleared and not a copy.
template <class T>
void removeAndForget(T*& node) {
    if (node == nullptr) return;
    node->removeFromParentAndCleanup(true);
    node = nullptr;
}

}  // namespace

GamePlayCongratsUI::~GamePlayCongratsUI() {
    removeAndForget(m_pBackdrop);
    removeAndForget(m_pTitle);
    removeAndForget(m_pIcon);
    removeAndForget(m_pNameLB);
    removeAndForget(m_pBackBtn);
}

void GamePlayCongratsUI::fnInit() {
    images()->fnImageFileReadPlist(kSheet, kSheetTexture);
    GameMath* math = GameMath::getShareGameMath();
    const eng::Size size = getContentSize();
    const float s = viewScale();
    // Maps a design position to this panel's size and applies the view scale. It doesn't check the
    // node, so each caller does.
    auto place = [&](eng::Node* node, eng::Vec2 anchor, eng::Vec2 design) {
        node->setAnchorPoint(anchor);
        node->setPosition(math->fnDisPlaySizeToPos(size, design));
        node->setScale(s);
        addChild(node);
    };
    // The member is assigned inside the condition: a picture that can't be made leaves it null,
    // and fnShow and the destructor skip it.
    if ((m_pBackdrop = images()->fnCreateImg("ui/game/img_01.png", false, false, false, false)))
        place(m_pBackdrop, {0.5f, 0.f}, {360.f, 0.f});
    if ((m_pTitle = images()->fnCreateImg("ui/game/text_02.png", false, false, false, false))) {
        // Placed by its middle, then raised by half its shown height: 100 high at a scale of 1.5
        // moves up 75. The middle anchor is kept because the pop-in scales around it.
        place(m_pTitle, {0.5f, 0.5f}, {360.f, 1093.f});
        // Its bottom edge on the design line.
        m_pTitle->setPositionY(m_pTitle->getPositionY() + m_pTitle->getContentSize().height * s * 0.5f);
        m_pTitle->setColor(eng::Color3B(3, 97, 255));
    }
    if ((m_pIcon = images()->fnCreateImgAtCash("ico_congrats.png", false))) place(m_pIcon, {0.5f, 0.5f}, {360.f, 765.f});
    // The text is a placeholder until fnShow sets the name of the puzzle.
    m_pNameLB = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        "NumberLink", "", 70.f, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (m_pNameLB != nullptr) {
        m_pNameLB->setTextColor(eng::Color4B(165, 255, 34, 255));
        place(m_pNameLB, {0.5f, 0.5f}, {360.f, 454.f});
    }
    m_pBackBtn = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        "tap_choise.png", "tap_choise.png", "tap_choise.png", eng::ui::Widget::TextureResType::PLIST, false, false);
    if (m_pBackBtn != nullptr) {
        m_pBackBtn->setContentSize(eng::Size(272.f, 87.f));
        m_pBackBtn->setPressedActionEnabled(true);
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(
            m_pBackBtn, GameData::getShareGameData()->fnFindLanguageByIndex(kBackCaption), 34, eng::Color3B::white());
        m_pBackBtn->addTouchEventListener([this](eng::Ref* sender, TouchEventType type) { fnCBClearBTN(sender, type); });
        place(m_pBackBtn, {0.5f, 0.5f}, {360.f, 312.f});
    }
}

// The first parameter is ignored: each call plays the sound and starts the entrance.
void GamePlayCongratsUI::fnShow(bool /*show*/, eGAME_STATE state) {
    m_eState = state;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Fanfare", 0);
    const float s = viewScale();
    if (m_pIcon != nullptr) {
        // The resting place must be read before the node is moved, as it is the target of the move
        // back. The icon drops from 200 above it, fading in over 0.3 s of the 0.4 s move and
        // overshooting slightly before it settles.
        const eng::Vec2 rest = m_pIcon->getPosition();
        m_pIcon->setPosition(rest + eng::Vec2(0.f, 200.f));
        m_pIcon->setOpacity(0);
        m_pIcon->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.4f),
             eng::Spawn::create({eng::FadeIn::create(0.3f), eng::EaseBackOut::create(eng::MoveTo::create(0.4f, rest))})}));
    }
    popAfter(m_pTitle, 0.8f, s);
    if (m_pNameLB != nullptr) {
        const eGAME_NAME kind = lumareef::kindOfState(state);
        // A state that belongs to no puzzle skips the lookup; the label then keeps its current
        // text but still pops in.
        const tagPUZZLEGAMEINFO* info =
            kind != eGAME_NAME_NONE ? GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(kind) : nullptr;
        if (info != nullptr) m_pNameLB->setString(GameData::getShareGameData()->fnFindLanguageByIndex(info->nPuzzleName));
        popAfter(m_pNameLB, 1.4f, s);
    }
    popAfter(m_pBackBtn, 1.4f, s);
    if (m_pBackdrop != nullptr) {
        const eng::Vec2 rest = m_pBackdrop->getPosition();
        // Anchored at its bottom edge, the backdrop starts lower by its whole shown height: 300 at
        // a scale of 1.5 puts it 450 down. It rises together with the title's pop-in.
        m_pBackdrop->setPosition(rest - eng::Vec2(0.f, m_pBackdrop->getContentSize().height * s));
        m_pBackdrop->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.8f), eng::EaseOut::create(eng::MoveTo::create(0.3f, rest), 0.5f)}));
    }
}

void GamePlayCongratsUI::fnCBClearBTN(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    // Runs for every touch event, before the filter below, so that presses and cancelled touches
    // reach the button's children as well. Only a finished tap changes the screen.
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), type, false, nullptr);
    if (type != TouchEventType::ENDED) return;
    GameBase::getShareGameBase()->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
}
