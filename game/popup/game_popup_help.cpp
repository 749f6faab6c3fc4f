// GamePopupHelp: the title, the description, the back button and the pages of each puzzle kind.
#include "popup/game_popup_help.h"

#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_math.h"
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

// What the help shows in one puzzle state.
struct HelpPage {
    eGAME_STATE state;
    GamePopupHelp::ePAGE_KIND kind;
    float centreY;  // design units
    const char* pictures[2];
    int pictureCount;
    int description;
    bool lower;  // the description sits a little higher, with a tighter English line height
};

using K = GamePopupHelp;
constexpr HelpPage kPages[] = {
    {eGAME_STATE_NUMBER_LINK, K::ePAGE_NUMBER_LINK, 672.f,
     {"howtodo/howtodo_numberlink.png", "howtodo/howtodo_numberlink0002.png"}, 2, 300, false},
    {eGAME_STATE_HEXA_GLOW, K::ePAGE_HEXA_GLOW, 704.f, {"howtodo/howtodo_hexablock.png"}, 1, 301, false},
    {eGAME_STATE_ONE_LINE, K::ePAGE_ONE_LINE, 704.f, {"howtodo/howtodo_oneline.png"}, 1, 303, false},
    {eGAME_STATE_SLIDE, K::ePAGE_SLIDE, 704.f, {"howtodo/howtodo_slide01.png"}, 1, 302, false},
    {eGAME_STATE_SQUARE, K::ePAGE_SQUARE, 704.f, {"howtodo/howtodo_squareblock.png"}, 1, 301, false},
    {eGAME_STATE_FILL_ONE_LINE, K::ePAGE_FILL_ONE_LINE, 704.f, {"howtodo/howtodo_fill.png"}, 1, 305, false},
    {eGAME_STATE_PIPE, K::ePAGE_PIPE, 704.f, {"howtodo/howtodo_pipe.png"}, 1, 306, false},
    {eGAME_STATE_UNBLOCK, K::ePAGE_UNBLOCK, 704.f, {"howtodo/howtodo_unblock.png"}, 1, 307, false},
    {eGAME_STATE_MAZE_DASH, K::ePAGE_MAZE_DASH, 704.f, {"howtodo/howtodo_maze.png"}, 1, 308, true},
    {eGAME_STATE_HUE, K::ePAGE_HUE, 704.f, {"howtodo/howtodo_hue.png"}, 1, 309, true},
    {eGAME_STATE_UNCROSS, K::ePAGE_UNCROSS, 704.f, {"howtodo/howtodo_uncross.png"}, 1, 323, true},
    {eGAME_STATE_ROLLER_SPLAT, K::ePAGE_ROLLER_SPLAT, 704.f, {"howtodo/howtodo_splat.png"}, 1, 465, true},
    {eGAME_STATE_TANGRAM, K::ePAGE_TANGRAM, 704.f, {"howtodo/howtodo_tangram.png"}, 1, 310, true},
    {eGAME_STATE_SUDOKU, K::ePAGE_SUDOKU, 704.f, {"howtodo/howtodo_sudoku.png"}, 1, 324, true},
    {eGAME_STATE_COLOR_TILE, K::ePAGE_COLOR_TILE, 704.f, {"howtodo/howtodo_colortile.png"}, 1, 325, true},
    {eGAME_STATE_FOLDING, K::ePAGE_FOLDING, 704.f, {"howtodo/howtodo_folding.png"}, 1, 313, true},
    {eGAME_STATE_BRIDGE, K::ePAGE_BRIDGE, 704.f, {"howtodo/howtodo_bridge.png"}, 1, 300, true},
    {eGAME_STATE_ALL_LIGHT, K::ePAGE_ALL_LIGHT, 704.f, {"howtodo/howtodo_img01.png"}, 1, 304, false},
};

// The row of a puzzle state; null outside the puzzle states.
const HelpPage* pageOf(eGAME_STATE state) {
    for (const HelpPage& page : kPages)
        if (page.state == state) return &page;
    return nullptr;
}

eng::Vec2 designPoint(const eng::Node* popup, eng::Vec2 design) {
    return GameMath::getShareGameMath()->fnDisPlaySizeToPos(popup->getContentSize(), design);
}

eng::Size pageSize() {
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
    if (eng::ui::ImageView* image = eng::ui::ImageView::create(path)) {
        image->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        image->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
        const float height = image->getContentSize().height;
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
    eng::Sprite* selected = images->fnCreateImg("howtodo/btn_back_b0001.png", false, false, false, false);
    if (normal != nullptr) {
        m_pBackBtn = eng::MenuItemSprite::create(normal, selected,
                                                 [this](eng::Ref* sender) { menuCloseCallback_Yes(sender); });
        m_pBackBtn->setPosition(designPoint(this, eng::Vec2(90.f, 140.f)));
        eng::Menu* menu = eng::Menu::create(m_pBackBtn, nullptr);
        menu->setPosition(eng::Vec2(0.f, 0.f));
        addChild(menu, 2);
    }
    setting_Tutorial();
    // Still without a number and without a frame: this only hides the layer (with the close sound).
    setVisible(false);
}

void GamePopupHelp::fnResetBackground() {
    if (m_pCurtain != nullptr) {
        m_pCurtain->setColor(eng::Color3B::white());
        m_pCurtain->setOpacity(255);
    }
    if (m_pDescriptionLB != nullptr) m_pDescriptionLB->setPosition(designPoint(this, kDescriptionAt));
}

void GamePopupHelp::setting_Tutorial() {
    fnDestroy();
    fnResetBackground();
    const HelpPage* page = pageOf(GameBase::getShareGameBase()->getGameState());
    if (page == nullptr) return;
    if (page->kind == ePAGE_ROLLER_SPLAT && m_pCurtain != nullptr) m_pCurtain->setColor(kRollerSplatBackground);
    if (m_pPageView[size_t(page->kind)] == nullptr)
        fnCreatePageView(page->kind, page->centreY, page->pictures, page->pictureCount);
    if (m_pDescriptionLB == nullptr) return;
    m_pDescriptionLB->setString(lumareef::popupText(page->description));
    if (!page->lower) return;
    m_pDescriptionLB->setPosition(designPoint(this, kLowerDescriptionAt));
    if (GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage() == "en")
        m_pDescriptionLB->setLineHeight(kEnglishLowerLineHeight);
}

eng::ui::PageView* GamePopupHelp::fnCreatePageView(ePAGE_KIND kind, float centreY, const char* const* pictures,
                                                   int count) {
    const eng::Size size = pageSize();
    eng::ui::PageView* view = eng::ui::PageView::create();
    view->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    view->setContentSize(size);
    const eng::Vec2 centre = designPoint(this, eng::Vec2(360.f, centreY));
    view->setPosition(eng::Vec2(centre.x - size.width * 0.5f, centre.y - size.height * 0.5f));
    view->setClippingEnabled(false);
    view->removeAllPages();
    view->setIndicatorEnabled(true);
    view->setIndicatorIndexNodesTexture(
        GameImageMgr::getShareGameImageMgr()->fnTransformToFitTheTheme(kIndicatorPicture));
    view->setIndicatorIndexNodesColor(eng::ui::PageView::kDefaultIndexNodesColor);
    view->setIndicatorSelectedIndexColor(eng::Color3B::white());
    view->setIndicatorSpaceBetweenIndexNodes(kIndicatorSpacing);
    const eng::Vec2 indicator = view->getIndicatorPosition();
    view->setIndicatorPosition(eng::Vec2(indicator.x, indicator.y - kIndicatorDrop));
    view->setGlobalZOrder(kPageGlobalZ);
    for (int i = 0; i < count; ++i) view->addPage(createPage(pictures[i], size));
    if (count > 1) {
        view->addEventListener(
            [this](eng::Ref* sender, eng::ui::PageView::EventType event) { pageViewEvent(sender, event); });
        view->setCurrentPageIndex(0);
    } else {
        view->setIndicatorEnabled(false);
    }
    addChild(view);
    m_pPageView[size_t(kind)] = view;
    return view;
}

void GamePopupHelp::fnNumberLinkTutorialSecondPage() {
    fnResetBackground();
    if (GameBase::getShareGameBase()->getGameState() != eGAME_STATE_NUMBER_LINK) return;
    const HelpPage* page = pageOf(eGAME_STATE_NUMBER_LINK);
    eng::ui::PageView* view = m_pPageView[ePAGE_NUMBER_LINK];
    if (view == nullptr) view = fnCreatePageView(page->kind, page->centreY, page->pictures, page->pictureCount);
    view->setCurrentPageIndex(1);
    if (m_pDescriptionLB != nullptr) m_pDescriptionLB->setString(lumareef::popupText(kNumberLinkSecondPageText));
}

void GamePopupHelp::pageViewEvent(eng::Ref* sender, eng::ui::PageView::EventType event) {
    eng::ui::PageView* view = m_pPageView[ePAGE_NUMBER_LINK];
    if (view == nullptr || sender != view || event != eng::ui::PageView::EventType::TURNING) return;
    if (m_pDescriptionLB == nullptr) return;
    const int text = view->getCurrentPageIndex() == 1 ? kNumberLinkSecondPageText : kFirstPageText;
    m_pDescriptionLB->setString(lumareef::popupText(text));
}

void GamePopupHelp::menuCloseCallback_Yes(eng::Ref* /*sender*/) {
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    if (popups->fnGetTopPopupNumber() != ePOPUP_NUMBER_HELP) return;
    // Frameless, the help is released while it closes; this call still finishes on it.
    const eng::RefPtr<GamePopupBase> keepAlive(this);
    setting_Tutorial();
    popups->fnClosePopup(ePOPUP_NUMBER_HELP);
}

void GamePopupHelp::fnDestroy() {
    for (eng::ui::PageView*& view : m_pPageView) {
        if (view != nullptr) view->removeFromParentAndCleanup(true);
        view = nullptr;
    }
}

eng::ui::PageView* GamePopupHelp::getPageView(ePAGE_KIND kind) const {
    if (kind < 0 || kind >= ePAGE_KIND_COUNT) return nullptr;
    return m_pPageView[static_cast<size_t>(kind)];
}
