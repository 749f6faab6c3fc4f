// GamePopupHelp: the title, the description, the back button and the pages of each puzzle kind.
#include "popup/game_popup_help.h"

#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "base/puzzle_kind_table.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace {

// Shows the how-to-play pages of the running puzzle, using the help entry in that puzzle kind's
// table row. setting_Tutorial is the central step: it drops the old page views, resets the
// background, looks up the current game state and builds one page view with its description.
// initUI calls it once the description label exists, and the back button calls it again before
// closing. NumberLink alone has a second text, so its page turns and the jump to its second page
// also change the description.
constexpr int kTitleText = 56;
constexpr int kFirstPageText = 300;
constexpr int kNumberLinkSecondPageText = 528;
constexpr float kPageHeightShare = 0.546875f;  // 700 of the 1280 design rows
constexpr float kPageWidth = 720.f;
constexpr float kIndicatorDrop = 130.f;        // below the page view's own indicator place
constexpr float kIndicatorSpacing = -20.f;
constexpr float kPageGlobalZ = 200.f;
constexpr float kEnglishLowerLineHeight = 36.7f;
const eng::Vec2 kDescriptionAt{360.f, 1072.f};
const eng::Vec2 kLowerDescriptionAt{360.f, 1088.f};
const eng::Color3B kRollerSplatBackground{219, 223, 225};
const char* const kIndicatorPicture = "howtodo/howtodo_scroll_dot_on.png";

using HelpPage = lumareef::PuzzleHelpPage;

// The page of a puzzle state, from the kind's row; null outside the puzzle states.
const HelpPage* pageOf(eGAME_STATE state) {
    // The null result is how setting_Tutorial learns that the current state has no help.
    const lumareef::PuzzleKindEntry* kind = lumareef::puzzleKindEntry(state);
    return kind != nullptr ? &kind->help : nullptr;
}

// The result is used directly as an index into m_pPageView, so a row's pageSlot must stay below
// ePAGE_KIND_COUNT.
GamePopupHelp::ePAGE_KIND pageKind(const HelpPage& page) { return GamePopupHelp::ePAGE_KIND(page.pageSlot); }

// Places design coordinates by the popup's own content size, so the popup must have its size
// before anything is positioned.
eng::Vec2 designPoint(const eng::Node* popup, eng::Vec2 design) {
    return GameMath::getShareGameMath()->fnDisPlaySizeToPos(popup->getContentSize(), design);
}

eng::Size pageSize() {
    // The width is fixed while the height follows the screen: a visible height of 1280 gives 700,
    // one of 1600 gives 875.
    return eng::Size(kPageWidth, eng::Director::getInstance()->getVisibleSize().height * kPageHeightShare);
}

eng::Label* helpLabel(int text, float size, eng::Size box, eng::Color4B colour) {
    eng::Label* label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        lumareef::popupText(text), "", size, box, eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setTextColor(colour);
    return label;
}

// One page: the picture centred, shrunk to the page view's height when it is taller.
eng::ui::Layout* createPage(const char* picture, eng::Size size) {
    eng::ui::Layout* page = eng::ui::Layout::create();
    page->setContentSize(size);
    const std::string path = GameImageMgr::getShareGameImageMgr()->fnTransformToFitTheTheme(picture);
    // If the picture cannot be loaded, the page is still returned empty, so the page numbers after
    // it do not shift.
    if (eng::ui::ImageView* image = eng::ui::ImageView::create(path)) {
        image->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        image->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
        const float height = image->getContentSize().height;
        // A picture 1000 high on a 700 page is scaled to 0.7 in both directions; one of 500 keeps
        // its size. The width is not compared.
        if (height > size.height) image->setScale(size.height / height);
        page->addChild(image);
    }
    return page;
}

}  // namespace

void GamePopupHelp::initUI() {
    fnCreateCurtain();
    if (m_pCurtain != nullptr) {
        m_pCurtain->setColor(eng::Color3B::black());
        m_pCurtain->setOpacity(178);
    }
    m_pHelpTitleLB = helpLabel(kTitleText, 40.f, eng::Size(480.f, 45.f), eng::Color4B(40, 110, 112, 255));
    if (m_pHelpTitleLB != nullptr) {
        m_pHelpTitleLB->setPosition(designPoint(this, eng::Vec2(360.f, 1213.f)));
        addChild(m_pHelpTitleLB, 10);
    }
    m_pDescriptionLB = helpLabel(kFirstPageText, 32.f, eng::Size(692.f, 150.f), eng::Color4B(51, 158, 164, 255));
    if (m_pDescriptionLB != nullptr) {
        m_pDescriptionLB->setPosition(designPoint(this, kDescriptionAt));
        addChild(m_pDescriptionLB, 10);
    }
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    eng::Sprite* normal = images->fnCreateImg("howtodo/btn_back_b0001.png", false, false, false, false);
    // A node can have only one parent, so the two button states need a sprite each although they
    // use the same picture.
    eng::Sprite* selected = images->fnCreateImg("howtodo/btn_back_b0001.png", false, false, false, false);
    if (normal != nullptr) {
        m_pBackBtn = eng::MenuItemSprite::create(normal, selected,
                                                 [this](eng::Ref* sender) { menuCloseCallback_Yes(sender); });
        m_pBackBtn->setPosition(designPoint(this, eng::Vec2(90.f, 140.f)));
        eng::Menu* menu = eng::Menu::create(m_pBackBtn, nullptr);
        // With the menu at the origin, the button's position counts from the popup's own corner.
        menu->setPosition(eng::Vec2(0.f, 0.f));
        addChild(menu, 2);
    }
    // Comes after the description label is made, because the text and place of the running puzzle
    // are set on it.
    setting_Tutorial();
    // Still without a number and without a frame: this only hides the layer (with the close sound).
    setVisible(false);
}

// Undoes what a single puzzle may have changed, the curtain's colour and the lowered description,
// so one puzzle's look does not carry over to the next.
void GamePopupHelp::fnResetBackground() {
    if (m_pCurtain != nullptr) {
        m_pCurtain->setColor(eng::Color3B::white());
        m_pCurtain->setOpacity(255);
    }
    if (m_pDescriptionLB != nullptr) m_pDescriptionLB->setPosition(designPoint(this, kDescriptionAt));
}

void GamePopupHelp::setting_Tutorial() {
    // Clearing comes before the lookup, so a state without help ends with no pages and a white
    // background; the description then keeps its last text.
    fnDestroy();
    fnResetBackground();
    const HelpPage* page = pageOf(GameBase::getShareGameBase()->getGameState());
    if (page == nullptr) return;
    // Must follow the reset, which would paint the curtain white again.
    if (pageKind(*page) == ePAGE_ROLLER_SPLAT && m_pCurtain != nullptr) m_pCurtain->setColor(kRollerSplatBackground);
    if (m_pPageView[size_t(pageKind(*page))] == nullptr)
        fnCreatePageView(pageKind(*page), page->centreY, page->pictures, page->pictureCount);
    if (m_pDescriptionLB == nullptr) return;
    m_pDescriptionLB->setString(lumareef::popupText(page->description));
    if (!page->lower) return;
    m_pDescriptionLB->setPosition(designPoint(this, kLowerDescriptionAt));
    if (GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage() == "en")
        m_pDescriptionLB->setLineHeight(kEnglishLowerLineHeight);
}

// The slot for the kind must be empty on entry, as both callers make sure: an earlier view would
// stay a child of the popup with no slot pointing to it.
eng::ui::PageView* GamePopupHelp::fnCreatePageView(ePAGE_KIND kind, float centreY, const char* const* pictures,
                                                   int count) {
    const eng::Size size = pageSize();
    eng::ui::PageView* view = eng::ui::PageView::create();
    view->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    view->setContentSize(size);
    const eng::Vec2 centre = designPoint(this, eng::Vec2(360.f, centreY));
    // Turns the centre into the lower left corner: with a centre x of 360 and a width of 720, x
    // becomes 0.
    view->setPosition(eng::Vec2(centre.x - size.width * 0.5f, centre.y - size.height * 0.5f));
    view->setClippingEnabled(false);
    view->removeAllPages();
    view->setIndicatorEnabled(true);
    view->setIndicatorIndexNodesTexture(
        GameImageMgr::getShareGameImageMgr()->fnTransformToFitTheTheme(kIndicatorPicture));
    view->setIndicatorIndexNodesColor(eng::ui::PageView::kDefaultIndexNodesColor);
    view->setIndicatorSelectedIndexColor(eng::Color3B::white());
    view->setIndicatorSpaceBetweenIndexNodes(kIndicatorSpacing);
    // The view's own indicator place is read after the size is set and the indicator is enabled,
    // then lowered by 130 with x unchanged.
    const eng::Vec2 indicator = view->getIndicatorPosition();
    view->setIndicatorPosition(eng::Vec2(indicator.x, indicator.y - kIndicatorDrop));
    view->setGlobalZOrder(kPageGlobalZ);
    for (int i = 0; i < count; ++i) view->addPage(createPage(pictures[i], size));
    // A single page needs neither a turn handler nor dots, so the indicator enabled above is
    // switched off again.
    if (count > 1) {
        view->addEventListener(
            [this](eng::Ref* sender, eng::ui::PageView::EventType event) { pageViewEvent(sender, event); });
        view->setCurrentPageIndex(0);
    } else {
        view->setIndicatorEnabled(false);
    }
    addChild(view);
    // The popup owns the view as its child; the slot is a plain pointer that fnDestroy has to
    // clear.
    m_pPageView[size_t(kind)] = view;
    return view;
}

void GamePopupHelp::fnNumberLinkTutorialSecondPage() {
    // Stands before the state test, so the reset also happens when another puzzle is running.
    fnResetBackground();
    if (GameBase::getShareGameBase()->getGameState() != eGAME_STATE_NUMBER_LINK) return;
    const HelpPage* page = pageOf(eGAME_STATE_NUMBER_LINK);
    eng::ui::PageView* view = m_pPageView[ePAGE_NUMBER_LINK];
    // Relies on the kind table having a NumberLink row whose pageSlot is ePAGE_NUMBER_LINK,
    // because the view is looked up by that slot and stored by the row's.
    if (view == nullptr) view = fnCreatePageView(pageKind(*page), page->centreY, page->pictures, page->pictureCount);
    view->setCurrentPageIndex(1);
    // Set directly here, so the text does not depend on a page turn event.
    if (m_pDescriptionLB != nullptr) m_pDescriptionLB->setString(lumareef::popupText(kNumberLinkSecondPageText));
}

void GamePopupHelp::pageViewEvent(eng::Ref* sender, eng::ui::PageView::EventType event) {
    eng::ui::PageView* view = m_pPageView[ePAGE_NUMBER_LINK];
    // The handler is attached to the view of whichever kind has several pages, so other senders
    // are dropped here.
    if (view == nullptr || sender != view || event != eng::ui::PageView::EventType::TURNING) return;
    if (m_pDescriptionLB == nullptr) return;
    const int text = view->getCurrentPageIndex() == 1 ? kNumberLinkSecondPageText : kFirstPageText;
    m_pDescriptionLB->setString(lumareef::popupText(text));
}

void GamePopupHelp::menuCloseCallback_Yes(eng::Ref* /*sender*/) {
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    // A further tap after the help has left the top ends here, so it is not closed twice.
    if (popups->fnGetTopPopupNumber() != ePOPUP_NUMBER_HELP) return;
    // Frameless, the help is released while it closes; this call still finishes on it.
    const eng::RefPtr<GamePopupBase> keepAlive(this);
    // Removes and rebuilds the page views but not the back button, whose callback is running.
    setting_Tutorial();
    popups->fnClosePopup(ePOPUP_NUMBER_HELP);
}

void GamePopupHelp::fnDestroy() {
    // Taken by reference so that the slot itself becomes null. A second call then finds nothing to
    // remove, and setting_Tutorial builds a new view.
    for (eng::ui::PageView*& view : m_pPageView) {
        if (view != nullptr) view->removeFromParentAndCleanup(true);
        view = nullptr;
    }
}

eng::ui::PageView* GamePopupHelp::getPageView(ePAGE_KIND kind) const {
    if (kind < 0 || kind >= ePAGE_KIND_COUNT) return nullptr;
    return m_pPageView[static_cast<size_t>(kind)];
}
