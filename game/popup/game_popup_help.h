// GamePopupHelp: the how-to-play page of the running puzzle; frameless, so it opens and closes without animation.
#pragma once

#include <array>

#include "engine/ui/page_view.h"
#include "popup/game_popup_base.h"

namespace eng {
class Label;
class MenuItemSprite;
}  // namespace eng

class GamePopupHelp : public GamePopupBase {
public:
    // One page view slot per puzzle kind, in this order; only the running kind's one is built.
    enum ePAGE_KIND : int {
        ePAGE_ALL_LIGHT,
        ePAGE_NUMBER_LINK,
        ePAGE_ONE_LINE,
        ePAGE_HEXA_GLOW,
        ePAGE_SLIDE,
        ePAGE_SQUARE,
        ePAGE_FILL_ONE_LINE,
        ePAGE_PIPE,
        ePAGE_UNBLOCK,
        ePAGE_MAZE_DASH,
        ePAGE_HUE,
        ePAGE_UNCROSS,
        ePAGE_ROLLER_SPLAT,
        ePAGE_TANGRAM,
        ePAGE_COLOR_TILE,
        ePAGE_BRIDGE,
        ePAGE_FOLDING,
        ePAGE_SUDOKU,
        ePAGE_KIND_COUNT
    };

    GamePopupHelp() = default;

    // Builds the title, the description, the back button and the pages of the running puzzle, then hides
    // the popup.
    void initUI();
    // Lays out the first page of the running puzzle again.
    void setting_Tutorial();
    // The second NumberLink page; in another puzzle only the background and the description's place reset.
    void fnNumberLinkTutorialSecondPage();
    // The NumberLink page turn switches the description between its two texts.
    void pageViewEvent(eng::Ref* sender, eng::ui::PageView::EventType event);
    // The back button: only while the help is on top, back to the first page, then closed.
    void menuCloseCallback_Yes(eng::Ref* sender);
    // Removes every page view.
    void fnDestroy();

    eng::Label* getHelpTitleLabel() const { return m_pHelpTitleLB; }
    eng::Label* getDescriptionLB() const { return m_pDescriptionLB; }
    eng::MenuItemSprite* getBackBtn() const { return m_pBackBtn; }
    // Null while the kind's pages are not built.
    eng::ui::PageView* getPageView(ePAGE_KIND kind) const;

    const char* typeName() const override { return "GamePopupHelp"; }

private:
    // The white background and the description at its usual place.
    void fnResetBackground();
    // The page view of one kind with its pictures, added to the popup.
    eng::ui::PageView* fnCreatePageView(ePAGE_KIND kind, float centreY, const char* const* pictures, int count);

    eng::Label* m_pHelpTitleLB = nullptr;  // on the popup itself: there is no frame to carry the base's title
    eng::Label* m_pDescriptionLB = nullptr;
    eng::MenuItemSprite* m_pBackBtn = nullptr;
    std::array<eng::ui::PageView*, ePAGE_KIND_COUNT> m_pPageView{};
};
