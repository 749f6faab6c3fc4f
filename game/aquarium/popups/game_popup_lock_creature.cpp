// GamePopupLockCreature: filling the locked-creature notice and where its OK button leads.
#include "aquarium/popups/game_popup_lock_creature.h"

#include <array>
#include <utility>

#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "aquarium/popups/creature_buy_notice_rules.h"
#include "aquarium/popups/creature_buy_preview_rules.h"
#include "aquarium/popups/creature_notice_frame.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "base/text_format.h"
#include "core/game_base.h"
#include "core/game_label_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "data/records/puzzle_records.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace cs = lumareef::creature_shop;

namespace {

constexpr ePOPUP_NUMBER kKind = ePOPUP_NUMBER_LOCK_CREATURE;
const eng::Size kFrameSize{630.f, 575.f};
const eng::Color3B kBarNormal{12, 72, 102};
const eng::Color3B kBarDisabled{57, 57, 57};

// The game state that plays each puzzle kind.
constexpr std::array<int, 18> kStateOfKind{12, 13, 14, 29, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }

cs::BoxSize boxOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return {size.width, size.height};
}

// Takes a snapshot of the puzzle record and the player's progress for cs::lockOk. Both CBOKBtn and
// fnPuzzleGameOpen go through it, so they judge by the same inputs. Without a puzzle only
// kindToPlay is set, to false, and the other fields keep their defaults.
cs::LockOkFacts lockFacts(const tagPUZZLEGAMEINFO* puzzle) {
    cs::LockOkFacts facts;
    facts.kindToPlay = puzzle != nullptr;
    if (puzzle == nullptr) return facts;
    const eGAME_NAME kind = puzzle->eIndex;
    facts.kind = int(kind);
    facts.clearsNeeded = puzzle->nLimitLevel;
    facts.prerequisiteClears = user()->fnGetGameClearAddCount(puzzle->vecLimitPuzzle);
    // True when the list of prerequisites is empty or its first entry matches no puzzle record.
    // The empty test must stay first, because front() on an empty vector is undefined.
    facts.anyKindPrerequisite =
        puzzle->vecLimitPuzzle.empty() ||
        GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME(puzzle->vecLimitPuzzle.front())) ==
            nullptr;
    facts.openedWithCoins = user()->fnPuzzleGameOpenAtCoin(kind);
    facts.openedForTrial = user()->fnPuzzleGameOpenAtADS(kind);
    facts.trialClears = user()->fnGetGameClearADSCount(kind);
    facts.kindClears = user()->fnGetGameClearCount(kind);
    facts.stageTotal = puzzle->nStageTotalCount;
    facts.puzzleName = puzzle->nPuzzleName;
    return facts;
}

// A placement marked bad still moves the figure but leaves the scale it already has, so an
// unusable scale never reaches the node.
void apply(eng::Node* figure, const cs::PreviewPlacement& at) {
    figure->setPosition(eng::Vec2(at.x, at.y));
    if (!at.bad) figure->setScale(at.scale);
}

}  // namespace

// The bottom bar made here is provisional: fnPuzzleGame removes its button and builds the bar
// again with the title that suits the creature.
GamePopupLockCreature::GamePopupLockCreature() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(193), kFrameSize, eng::Color3B::white(), true, 0.f, eng::Color3B::white());
    fnOneBtnBGCreate(eng::Size(630.f, 92.f), kBarNormal, kBarDisabled);
}

GamePopupLockCreature::~GamePopupLockCreature() { fnRemoveFigures(); }

// Binds the close button only. The OK button is bound in fnPuzzleGame, which replaces it at every
// filling, so a listener set here would be lost.
void GamePopupLockCreature::fnInit() {
    if (eng::ui::Button* close = getCloseBtn())
        close->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBCloseBtn(s, e); });
    if (getPopupBG() == nullptr) return;
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    m_pMessageLB = labels->fnLabelCreate(lumareef::popupText(194), "", 34.f, eng::Size(), eng::TextHAlignment::Center,
                                         eng::TextVAlignment::Center, false);
    m_pExtraLB = labels->fnLabelCreate(lumareef::popupText(194), "", 40.f, eng::Size(), eng::TextHAlignment::Center,
                                       eng::TextVAlignment::Center, false);
    if (m_pMessageLB == nullptr) return;
    // The label's height of 181 is a starting value; fnPuzzleGame moves it to the height the
    // layout asks for.
    cs::place(m_pMessageLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(getPopupBG()->getContentSize().width / 2.f, 181.f),
              getPopupBG());
    if (m_pExtraLB != nullptr) {
        m_pExtraLB->setColor(eng::Color3B(91, 173, 175));
        // Hung on the message label, not the frame, so it follows the message when that moves. The
        // zero position holds until fnPuzzleGame knows how tall the message is.
        cs::place(m_pExtraLB, eng::Vec2(0.5f, 0.f), eng::Vec2(0.f, 0.f), m_pMessageLB);
    }
}

// Takes the figures out before their holder and clears all three pointers, so a second call finds
// nothing left to remove. Both the destructor and each new filling use it.
void GamePopupLockCreature::fnRemoveFigures() {
    // The casts give the two pointers one common type, which the braced list needs. A figure
    // without a parent is left alone.
    for (eng::Node* figure : {static_cast<eng::Node*>(m_pFish), static_cast<eng::Node*>(m_pDeco)})
        if (figure != nullptr && figure->getParent() != nullptr) figure->removeFromParentAndCleanup(true);
    m_pFish = nullptr;
    m_pDeco = nullptr;
    if (m_pHolder != nullptr) m_pHolder->removeFromParentAndCleanup(true);
    m_pHolder = nullptr;
}

// Can be called again on the same popup: the old figures and buttons go first, then the texts are
// stored, the new figure is built, the labels are set and a fresh OK button is bound. fnInit must
// have run for the labels to exist.
void GamePopupLockCreature::fnPuzzleGame(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco,
                                         eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                                         std::string caption, std::string message, std::string extra,
                                         tagPUZZLEGAMEINFO* kindToPlay) {
    fnRemoveFigures();
    for (eng::ui::Button* old : {getOKBtn(), getLeftHalfBtn(), getRightHalfBtn()})
        if (old != nullptr) old->removeFromParentAndCleanup(true);
    // Cleared right after the removal, which may have released the buttons, so nothing reaches
    // them before fnOneBtnBGCreate runs again below.
    m_pOKBtn = m_pLeftHalfBtn = m_pRightHalfBtn = nullptr;
    m_strTitle = std::move(caption);
    m_strMessage = std::move(message);
    m_strExtra = std::move(extra);
    // The texts and the puzzle are stored before the frame is tested, so the getters and the OK
    // handler see the new values even if nothing can be drawn.
    m_pPuzzle = kindToPlay;
    eng::Scale9Sprite* frame = getPopupBG();
    if (frame == nullptr) return;

    // The choices about the notice are made in cs::lockLayout from the frame's width and three
    // yes-or-no facts: a creature is given, there is extra text, there is a puzzle kind to play.
    // The code below only applies the result.
    const cs::LockLayout layout = cs::lockLayout(frame->getContentSize().width, fish != nullptr || deco != nullptr,
                                                 !m_strExtra.empty(), kindToPlay != nullptr);
    if (layout.holder) {
        m_pHolder = eng::Node::create();
        m_pHolder->setContentSize(eng::Size(layout.holderWidth, layout.holderHeight));
        cs::place(m_pHolder, eng::Vec2(0.5f, 0.5f), eng::Vec2(layout.holderX, layout.holderY), frame);
        const cs::BoxSize holder{layout.holderWidth, layout.holderHeight};
        // A fish takes precedence if both records are passed. The other branch reads deco without
        // a test, so it counts on the layout asking for a holder only when a creature was given.
        if (fish != nullptr) {
            auto* figure = new FishBase();  // autoreleased by its constructor; the holder keeps it
            if (figure->fnInit(m_pHolder, fish, colour, size, eWHERE_ADD_CREATURE_SHOW, 0.f)) {
                m_pFish = figure;
                // Placed only after fnInit has succeeded, since the placement needs the size of
                // the finished figure as well as that of the holder.
                apply(figure, cs::lockFishPlacement(fish->fScale, int(size), holder, boxOf(figure)));
            } else if (figure->getParent() != nullptr) {
                // A failed fnInit may already have attached the figure to the holder, so it is
                // taken out again; m_pFish stays null and the notice appears without a creature.
                figure->removeFromParentAndCleanup(true);
            }
        } else {
            auto* figure = new DecoBase();  // autoreleased by its constructor; the holder keeps it
            if (figure->fnInit(m_pHolder, deco, eng::Vec2(0.f, 0.f), colour, eWHERE_ADD_CREATURE_SHOW)) {
                m_pDeco = figure;
                // A decoration's placement also depends on its kind and on the height of its
                // anchor point, which is read from the figure once it is built.
                apply(figure, cs::lockDecoPlacement(int(deco->eKind), deco->fScale, figure->getAnchorPoint().y,
                                                    holder, boxOf(figure)));
            } else if (figure->getParent() != nullptr) {
                figure->removeFromParentAndCleanup(true);
            }
        }
    }

    if (m_pMessageLB != nullptr) {
        m_pMessageLB->setPosition(eng::Vec2(frame->getContentSize().width / 2.f, layout.messageY));
        m_pMessageLB->setString(m_strMessage);
    }
    if (m_pExtraLB != nullptr) {
        // Set on every filling, in both directions, so extra text from an earlier creature doesn't
        // linger when the new one has none.
        m_pExtraLB->setVisible(layout.extraShown);
        if (layout.extraShown && m_pMessageLB != nullptr) {
            m_pExtraLB->setString(m_strExtra);
            // Measured after setString, because the box follows the new text. The position is in
            // the message label's own space: for a message 300 wide and 80 high the extra text
            // sits at x 150 and y 80 plus the layout's gap.
            const eng::Size box = m_pMessageLB->getContentSize();
            m_pExtraLB->setPosition(eng::Vec2(box.width / 2.f, box.height + layout.extraAboveMessage));
        }
    }
    if (eng::Label* title = getTitleLabel()) title->setString(m_strTitle);

    fnOneBtnBGCreate(eng::Size(630.f, 92.f), kBarNormal, kBarDisabled);
    if (eng::ui::Button* ok = getOKBtn()) {
        ok->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBOKBtn(s, e); });
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(ok, lumareef::popupText(layout.okTitle), 38,
                                                        eng::Color3B::white());
    }
}

void GamePopupLockCreature::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (cs::noticeButtonActs(kKind, sender, event)) popups()->fnClosePopup(kKind);
}

void GamePopupLockCreature::CBOKBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (!cs::noticeButtonActs(kKind, sender, event)) return;
    // Closing the popups below may drop the last reference to this one, yet fnPuzzleGameOpen still
    // reads m_pPuzzle afterwards.
    const eng::RefPtr<GamePopupLockCreature> keepAlive(this);
    const cs::LockOkDecision decision = cs::lockOk(lockFacts(m_pPuzzle));
    switch (decision.action) {
        case cs::LockOkAction::Close: popups()->fnClosePopup(kKind); return;
        case cs::LockOkAction::ScreenChange:
        case cs::LockOkAction::Congrats:
            // Both outcomes take the same path, and fnPuzzleGameOpen decides between them again.
            // The popups are closed before that call, so a congratulation it opens isn't swept
            // away with the rest.
            GameBase::getShareGameBase()->setPuzzleGameInState(ePUZZLE_IN_STATE(cs::kNormalPuzzleEntry));
            popups()->fnAllClosePopup();
            fnPuzzleGameOpen();
            return;
        case cs::LockOkAction::Notice: {
            // Reads m_pPuzzle without a test, so it counts on cs::lockOk never answering Notice
            // when there is no puzzle. An icon named "abc" gives popup/common/abc.png.
            const std::string icon = lumareef::formatText("popup/common/%s.png", {m_pPuzzle->strPuzzleIcon});
            const std::string message =
                lumareef::formatText(lumareef::popupText(decision.message), {decision.remaining});
            const std::string caption = lumareef::popupText(decision.caption);
            // Both notices take the same arguments; any popup number other than the end of the
            // experience leads to the locked-puzzle notice.
            if (decision.popup == ePOPUP_NUMBER_END_OF_EXPERIENCE)
                popups()->fnGamePopupEndofExperience(icon, caption, message, "", m_pPuzzle);
            else
                popups()->fnGamePopupLockPuzzleGame(icon, caption, message, "", m_pPuzzle);
            return;
        }
    }
}

// Public and callable without the OK button, so it doesn't lean on that handler's decision but
// gathers the facts and decides afresh. Outcomes other than Congrats and ScreenChange do nothing
// here.
void GamePopupLockCreature::fnPuzzleGameOpen() {
    if (m_pPuzzle == nullptr) return;
    const cs::LockOkDecision decision = cs::lockOk(lockFacts(m_pPuzzle));
    if (decision.action == cs::LockOkAction::Congrats) {
        popups()->fnGamePopupCongrats(lumareef::popupText(decision.message), decision.countdown);
        return;
    }
    const int kind = decision.kindToStart;
    // The bounds are tested before the table is read: 0 to 17 pass, anything else is dropped. Kind
    // 3 leads to state 29 and kind 4 to state 15, so the state can't be had by adding a fixed
    // offset.
    if (decision.action != cs::LockOkAction::ScreenChange || kind < 0 || std::size_t(kind) >= kStateOfKind.size())
        return;
    if (decision.markKindSeen) user()->fnNewOpenRedDotAtGameTouch(m_pPuzzle, true);
    GameBase::getShareGameBase()->fnViewChangeCreate(eGAME_STATE(kStateOfKind[std::size_t(kind)]),
                                                      eCHANGE_SCREEN_STATE);
}
