// GamePopupMgr: the singleton, the popup sheets, the z-order and touch pass, and the life of popup objects.
#include "popup/game_popup_mgr.h"

#include <algorithm>
#include <cstdio>

#include "core/game_ads_mgr.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "engine/director.h"
#include "engine/ref.h"
#include "play/game_popup_puzzle_list.h"
#include "popup/game_popup_base.h"
#include "popup/popup_kind_table.h"

// Keeps one object slot per popup kind and, apart from it, a stack of the open kinds. Objects
// enter through fnKeepPopupObject and leave through fnRemovePopupObject, which keep the slot and
// its bit in m_nBuiltKinds in step. The stack may name a kind twice or name one whose object is
// gone, so code walking it has to allow for both. After a change to the stack, fnZOrderValue has
// to run to give drawing order and touch to the right popups.
GamePopupMgr* GamePopupMgr::sm_pGamePopupMgr = nullptr;

GamePopupMgr* GamePopupMgr::createShareGamePopupMgr() {
    if (sm_pGamePopupMgr == nullptr) {
        sm_pGamePopupMgr = eng::createAutoreleased<GamePopupMgr>();
        sm_pGamePopupMgr->retain();  // the singleton outlives any parent it is given
    }
    return sm_pGamePopupMgr;
}

bool GamePopupMgr::init() {
    if (!eng::Layer::init()) return false;
    setAnchorPoint(eng::Vec2(0.f, 0.f));
    setPosition(eng::Vec2(0.f, 0.f));
    // The two-digit format yields popup_01 to popup_06, each a plist with its texture of the same
    // name.
    for (int sheet = 1; sheet <= 6; ++sheet) {
        char plist[64];
        char texture[64];
        std::snprintf(plist, sizeof plist, "img/popup/plist/popup_%02d.plist", sheet);
        std::snprintf(texture, sizeof texture, "img/popup/plist/popup_%02d.png", sheet);
        GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist(plist, texture);
    }
    return true;
}

GamePopupMgr::~GamePopupMgr() { fnPopupDestroy(); }

// fnGetPopup has already checked the range and the empty slot; the test here also turns away a
// number that is no popup kind.
GamePopupBase* GamePopupMgr::fnGetBuiltPopup(ePOPUP_NUMBER kind) const {
    if (!lumareef::isPopupKind(kind)) return nullptr;
    return m_arrPopup[static_cast<size_t>(kind)];
}

// Asks about the object and not the stack: a popup kept hidden counts as not shown even while its
// kind is still stacked.
bool GamePopupMgr::fnIsShown(ePOPUP_NUMBER kind) const {
    const GamePopupBase* popup = fnGetPopup(kind);
    return popup != nullptr && popup->isVisible();
}

// The kind must be valid, since nothing is checked here. A popup already in the slot is
// overwritten without being removed from the tree, so empty the slot first.
void GamePopupMgr::fnKeepPopupObject(ePOPUP_NUMBER kind, GamePopupBase* popup) {
    m_arrPopup[static_cast<size_t>(kind)] = popup;
    // The 1 is widened before the shift because kinds may go up to 63; a plain int would be too
    // narrow for kind 40.
    m_nBuiltKinds |= uint64_t(1) << unsigned(kind);
}

void GamePopupMgr::fnRemovePopupObject(ePOPUP_NUMBER kind) {
    if (!lumareef::isPopupKind(kind)) return;
    GamePopupBase*& slot = m_arrPopup[static_cast<size_t>(kind)];
    GamePopupBase* popup = slot;
    slot = nullptr;  // forgotten first: its removal may reach the manager again
    m_nBuiltKinds &= ~(uint64_t(1) << unsigned(kind));
    if (popup != nullptr) popup->removeFromParentAndCleanup(true);
}

// The stack goes first, so a removal that reaches the manager again finds no open kind. This skips
// the reward check of fnReleasePopup: every object goes, even one still waiting for its reward.
void GamePopupMgr::fnPopupDestroy() {
    m_vecPopupStack.clear();
    for (int kind = 1; kind <= lumareef::kLastPopupNumber; ++kind) fnRemovePopupObject(ePOPUP_NUMBER(kind));
    fnClearPendingLevelUp();
}

// The records are only pointed at, not owned, so they are forgotten and not deleted.
void GamePopupMgr::fnClearPendingLevelUp() {
    m_nLevelUpCoins = 0;
    m_pLevelUpPuzzle = nullptr;
    m_pLevelUpFish = nullptr;
    m_pLevelUpDeco = nullptr;
    m_pLevelUpTheme = nullptr;
}

void GamePopupMgr::fnReleasePopup(ePOPUP_NUMBER kind, bool force, bool keepStack) {
    if (kind == ePOPUP_NUMBER_NONE) return;
    // The reward-offer manager still has to hand this popup its reward; it releases it with force afterwards.
    if (!force && GameADSMgr::getShareGameADSMgr()->getPopupNumber() == kind) return;
    // Erases every entry of the kind: releasing A from the stack A, B, A leaves only B. No z-order
    // pass follows, so the caller has to run fnZOrderValue if the top has changed.
    if (!keepStack)
        m_vecPopupStack.erase(std::remove(m_vecPopupStack.begin(), m_vecPopupStack.end(), kind), m_vecPopupStack.end());
    fnRemovePopupObject(kind);
}

void GamePopupMgr::fnCreatureListRelease() { fnRemovePopupObject(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST); }

void GamePopupMgr::fnPushPopup(ePOPUP_NUMBER kind) {
    m_vecPopupStack.push_back(kind);
    fnZOrderValue();
}

// Only the stack's popups change touch: one closing off the stack keeps its claim until it is released, so a
// tap during the close reaches nothing under it; a hidden one claims nothing.
void GamePopupMgr::fnZOrderValue() {
    // With an empty stack top is -1 and the loop does not run. A kind stacked twice shares one
    // object, and its higher entry is handled last and wins: in A, B, A the popup A first gets
    // order 0 and no touch, then order 2 and touch.
    const int top = static_cast<int>(m_vecPopupStack.size()) - 1;
    for (int i = 0; i < static_cast<int>(m_vecPopupStack.size()); ++i) {
        const ePOPUP_NUMBER kind = m_vecPopupStack[static_cast<size_t>(i)];
        GamePopupBase* popup = fnGetPopup(kind);
        if (popup == nullptr) continue;
        switch (lumareef::popupKind(kind).z) {
            case lumareef::PopupZ::StackIndex: popup->setLocalZOrder(i); break;
            // At index 2 this gives 102, above any StackIndex popup while the stack holds no more
            // than 100 entries.
            case lumareef::PopupZ::Above100: popup->setLocalZOrder(i + 100); break;
            case lumareef::PopupZ::Fixed1000: popup->setLocalZOrder(1000); break;
        }
        popup->setTouchEnabled(i == top);
        popup->fnScrollEnable();
        if (kind == ePOPUP_NUMBER_PUZZLE_LIST) {
            if (auto* list = fnPopupAs<GamePopupPuzzleList>(kind)) list->fnDrawCallDown();
        }
    }
}

eng::Vec2 GamePopupMgr::fnGetFishPosition() {
    // The visible size is read on each call, so the point follows a change of it.
    return GameMath::getShareGameMath()->fnDisPlaySizeToPos(eng::Director::getInstance()->getVisibleSize(),
                                                            eng::Vec2(360.f, 640.f));
}

void GamePopupMgr::fnDrawCallGlobalZOrerChange(eng::Node* node) {
    if (node != nullptr) node->setGlobalZOrder(1.f);
}
