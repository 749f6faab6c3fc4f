// Tests of the help popup: the pages and texts of each puzzle, the NumberLink page turn, the English line height
// and leaving the help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_base.h"
#include "core/game_label_mgr.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout.h"
#include "popup/game_popup_help.h"
#include "popup_fixture.h"

namespace {

using Stack = std::vector<ePOPUP_NUMBER>;
using K = GamePopupHelp;

// The part of each file name that follows "howtodo_". There are nineteen pictures for eighteen
// puzzles, because NumberLink has two pages.
const char* const kPictures[] = {
    "numberlink", "numberlink0002", "hexablock", "oneline", "slide01",  "squareblock", "fill",
    "pipe",       "unblock",        "maze",      "hue",     "uncross",  "splat",       "tangram",
    "sudoku",     "colortile",      "folding",   "bridge",  "img01",
};

// Every help text as "T<number>", so that a wrong number shows.
void writeHelpTexts(const testkit::World& world) {
    std::string csv = "Index,Text\r\n";
    // Number 56 is the title and 528 the text of NumberLink's second page; the others are the
    // descriptions that kPageCases expects. A new puzzle text has to be added here as well as
    // there.
    for (int index : {56, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 313, 323, 324, 325, 465, 528})
        csv += std::to_string(index) + ",T" + std::to_string(index) + "\r\n";
    world.writeContent("language/Language_en.csv", csv);
}

// Opens the help in a chosen game state and supplies the texts and pictures it reads, so the
// expected values depend on this file and not on the game's own content.
class HelpPopupTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        // The base comes first, because the lines below write through the world it provides.
        PopupTest::SetUp();
        writeHelpTexts(world);
        // At 500 by 400 these pictures fit the 720 by 700 page, so no scaling takes part unless a
        // test writes a larger one.
        for (const char* name : kPictures)
            world.writePng("img/howtodo/howtodo_" + std::string(name) + ".png", 500, 400);
        world.writePng("img/howtodo/howtodo_scroll_dot_on.png", 12, 12);
        world.writePng("img/howtodo/btn_back_b0001.png", 100, 100);
        hub = GameBase::getShareGameBase();
    }

    // The help opened in the puzzle state, on its first or second page.
    GamePopupHelp* openIn(eGAME_STATE state, bool secondPage = false) {
        clearPopups();
        // The state has to be set before the help is shown, because the popup picks its pages from
        // the state it opens in.
        hub->fnChangeState(state);
        popups->fnHelpPopupShow(true, secondPage);
        return dynamic_cast<GamePopupHelp*>(popup(ePOPUP_NUMBER_HELP));
    }

    static std::string description(const GamePopupHelp* help) { return help->getDescriptionLB()->getString(); }

    // Holds a reference to the game base for as long as the test runs.
    eng::RefPtr<GameBase> hub;
};

struct PageCase {
    eGAME_STATE state;
    K::ePAGE_KIND kind;
    // The middle of the page view; the test derives the view's position from it.
    float centreY;
    size_t pages;
    const char* description;
    // True where the description is expected at y 1088, false where it is expected at 1072.
    bool lower;
};

// Descriptions are not unique: T300 serves NumberLink and the bridge puzzle, and T301 the hexa and
// square ones. The text alone therefore does not prove that the right page opened, so the kind is
// compared too.
const PageCase kPageCases[] = {
    {eGAME_STATE_NUMBER_LINK, K::ePAGE_NUMBER_LINK, 672.f, 2, "T300", false},
    {eGAME_STATE_HEXA_GLOW, K::ePAGE_HEXA_GLOW, 704.f, 1, "T301", false},
    {eGAME_STATE_ONE_LINE, K::ePAGE_ONE_LINE, 704.f, 1, "T303", false},
    {eGAME_STATE_SLIDE, K::ePAGE_SLIDE, 704.f, 1, "T302", false},
    {eGAME_STATE_SQUARE, K::ePAGE_SQUARE, 704.f, 1, "T301", false},
    {eGAME_STATE_FILL_ONE_LINE, K::ePAGE_FILL_ONE_LINE, 704.f, 1, "T305", false},
    {eGAME_STATE_PIPE, K::ePAGE_PIPE, 704.f, 1, "T306", false},
    {eGAME_STATE_UNBLOCK, K::ePAGE_UNBLOCK, 704.f, 1, "T307", false},
    {eGAME_STATE_MAZE_DASH, K::ePAGE_MAZE_DASH, 704.f, 1, "T308", true},
    {eGAME_STATE_HUE, K::ePAGE_HUE, 704.f, 1, "T309", true},
    {eGAME_STATE_UNCROSS, K::ePAGE_UNCROSS, 704.f, 1, "T323", true},
    {eGAME_STATE_ROLLER_SPLAT, K::ePAGE_ROLLER_SPLAT, 704.f, 1, "T465", true},
    {eGAME_STATE_TANGRAM, K::ePAGE_TANGRAM, 704.f, 1, "T310", true},
    {eGAME_STATE_SUDOKU, K::ePAGE_SUDOKU, 704.f, 1, "T324", true},
    {eGAME_STATE_COLOR_TILE, K::ePAGE_COLOR_TILE, 704.f, 1, "T325", true},
    {eGAME_STATE_FOLDING, K::ePAGE_FOLDING, 704.f, 1, "T313", true},
    {eGAME_STATE_BRIDGE, K::ePAGE_BRIDGE, 704.f, 1, "T300", true},
    {eGAME_STATE_ALL_LIGHT, K::ePAGE_ALL_LIGHT, 704.f, 1, "T304", false},
};

TEST_F(HelpPopupTest, EachPuzzleShowsItsOwnPagesAndDescription) {
    // All the states run through one fixture, so pages left over from the puzzle before would be
    // noticed.
    for (const PageCase& c : kPageCases) {
        SCOPED_TRACE(c.description + std::string(" in state ") + std::to_string(c.state));
        GamePopupHelp* help = openIn(c.state);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_HELP});
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->getHelpTitleLabel()->getString(), "T56");
        EXPECT_EQ(description(help), c.description);
        const float descriptionY = c.lower ? 1088.f : 1072.f;
        EXPECT_EQ(help->getDescriptionLB()->getPosition(), eng::Vec2(360.f, descriptionY));
        const eng::Color3B background =
            c.state == eGAME_STATE_ROLLER_SPLAT ? eng::Color3B(219, 223, 225) : eng::Color3B::white();
        EXPECT_EQ(help->getCurtain()->getColor(), background);
        EXPECT_EQ(help->getCurtain()->getOpacity(), 255);

        // Only the running kind's pages exist.
        for (int kind = 0; kind < K::ePAGE_KIND_COUNT; ++kind) {
            if (kind != c.kind) {
                EXPECT_EQ(help->getPageView(K::ePAGE_KIND(kind)), nullptr) << kind;
            }
        }
        eng::ui::PageView* view = help->getPageView(c.kind);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getParent(), help);
        EXPECT_EQ(view->getPages().size(), c.pages);
        EXPECT_EQ(view->getCurrentPageIndex(), 0);
        // The dots appear only where there is a page to turn to, which in this table means
        // NumberLink.
        EXPECT_EQ(view->isIndicatorEnabled(), c.pages == 2);
        EXPECT_EQ(view->getContentSize(), eng::Size(720.f, 700.f));
        // The view is placed by its corner, half its height of 700 from the middle: a centre of
        // 672 gives y 322 and a centre of 704 gives y 354.
        EXPECT_EQ(view->getPosition(), eng::Vec2(0.f, c.centreY - 350.f));
        EXPECT_EQ(view->getGlobalZOrder(), 200.f);
    }
}

TEST_F(HelpPopupTest, TheNumberLinkIndicatorUsesTheDotPictureBelowItsUsualPlace) {
    GamePopupHelp* help = openIn(eGAME_STATE_NUMBER_LINK);
    eng::ui::PageView* view = help->getPageView(K::ePAGE_NUMBER_LINK);
    ASSERT_NE(view, nullptr);
    // The x is half the view's width of 720, and the y works out to -60.
    EXPECT_EQ(view->getIndicatorPosition(), eng::Vec2(360.f, 70.f - 130.f));
    // A negative space draws the dots closer together than their pictures' own size would.
    EXPECT_EQ(view->getIndicatorSpaceBetweenIndexNodes(), -20.f);
    EXPECT_EQ(view->getIndicatorIndexNodesColor(), eng::ui::PageView::kDefaultIndexNodesColor);
    EXPECT_EQ(view->getIndicatorSelectedIndexColor(), eng::Color3B::white());
    ASSERT_NE(view->getIndicator(), nullptr);
    EXPECT_EQ(view->getIndicator()->getChildren().size(), 2u);
    EXPECT_FALSE(world.logged("howtodo_scroll_dot_on"));  // the picture was found
}

TEST_F(HelpPopupTest, OutsideAPuzzleOnlyTheBackgroundIsLaidOut) {
    // Neither state has an entry in kPageCases. The popup still opens, with the default white
    // background and the description at 1072, but no page view is made.
    for (eGAME_STATE state : {eGAME_STATE_AQUARIUM, eGAME_STATE_TITLE}) {
        SCOPED_TRACE(state);
        GamePopupHelp* help = openIn(state);
        ASSERT_NE(help, nullptr);
        for (int kind = 0; kind < K::ePAGE_KIND_COUNT; ++kind)
            EXPECT_EQ(help->getPageView(K::ePAGE_KIND(kind)), nullptr);
        EXPECT_EQ(help->getCurtain()->getColor(), eng::Color3B::white());
        EXPECT_EQ(help->getDescriptionLB()->getPosition(), eng::Vec2(360.f, 1072.f));
    }
}

TEST_F(HelpPopupTest, TurningTheNumberLinkPagesSwitchesTheDescription) {
    GamePopupHelp* help = openIn(eGAME_STATE_NUMBER_LINK);
    // The drags run at y 672, the middle of this view, which covers 322 to 1022. They travel 400
    // of its 720 width, and the view has to settle on the new page before drag() returns, as the
    // checks follow directly.
    eng::ui::PageView* view = help->getPageView(K::ePAGE_NUMBER_LINK);
    ASSERT_NE(view, nullptr);
    // A swipe to the left turns to the second page, one to the right back to the first.
    world.drag(eng::Vec2(600.f, 672.f), eng::Vec2(200.f, 672.f));
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_EQ(description(help), "T528");
    world.drag(eng::Vec2(200.f, 672.f), eng::Vec2(600.f, 672.f));
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
    EXPECT_EQ(description(help), "T300");

    // Events of another sender change nothing.
    help->pageViewEvent(help, eng::ui::PageView::EventType::TURNING);
    EXPECT_EQ(description(help), "T300");
}

TEST_F(HelpPopupTest, OpeningTheHelpAgainStartsOnTheFirstPage) {
    GamePopupHelp* help = openIn(eGAME_STATE_NUMBER_LINK);
    // Turning the page from code changes the description just as a swipe does, and at once, since
    // no frame is stepped in between.
    help->getPageView(K::ePAGE_NUMBER_LINK)->scrollToPage(1);
    ASSERT_EQ(description(help), "T528");
    world.tap(help->getBackBtn());
    EXPECT_TRUE(stack().empty());
    // The state is still NumberLink, so showing the help is enough to get its pages back.
    popups->fnHelpPopupShow(true, false);
    // Fetched again because closing the help releases it; the earlier pointer must not be used any
    // more.
    help = dynamic_cast<GamePopupHelp*>(popup(ePOPUP_NUMBER_HELP));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getPageView(K::ePAGE_NUMBER_LINK)->getCurrentPageIndex(), 0);
    EXPECT_EQ(description(help), "T300");
}

TEST_F(HelpPopupTest, TheSecondPageIsNumberLinksOnly) {
    // The second argument opens the help directly on page index 1, without a swipe.
    GamePopupHelp* help = openIn(eGAME_STATE_NUMBER_LINK, true);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getPageView(K::ePAGE_NUMBER_LINK)->getCurrentPageIndex(), 1);
    EXPECT_EQ(description(help), "T528");
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_HELP});

    // Elsewhere the puzzle's ordinary page shows, with the background and the description's place reset.
    help = openIn(eGAME_STATE_HUE, true);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->getPageView(K::ePAGE_HUE), nullptr);
    EXPECT_EQ(help->getPageView(K::ePAGE_NUMBER_LINK), nullptr);
    EXPECT_EQ(description(help), "T309");
    // This differs from the ordinary opening, where HUE expects its description at 1088. Asked for
    // the second page, the popup leaves the description at 1072.
    EXPECT_EQ(help->getDescriptionLB()->getPosition(), eng::Vec2(360.f, 1072.f));
    EXPECT_EQ(help->getCurtain()->getColor(), eng::Color3B::white());
}

TEST_F(HelpPopupTest, APictureTallerThanThePageShrinksToItAndASmallerOneKeepsItsSize) {
    struct Case {
        eGAME_STATE state;
        K::ePAGE_KIND kind;
        const char* picture;
        int height;
        // The scale is the page height over the picture height, but never more than 1: 700 / 1400
        // gives 0.5, 700 / 700 gives 1, and a picture 300 high stays at 1 instead of growing.
        float scale;
    };
    const Case cases[] = {
        {eGAME_STATE_PIPE, K::ePAGE_PIPE, "pipe", 1400, 0.5f},
        {eGAME_STATE_HUE, K::ePAGE_HUE, "hue", 700, 1.f},
        {eGAME_STATE_SUDOKU, K::ePAGE_SUDOKU, "sudoku", 300, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Replaces the fixture's picture before the help opens, because the scale is worked out
        // from the picture's size.
        world.writePng("img/howtodo/howtodo_" + std::string(c.picture) + ".png", 500, c.height);
        GamePopupHelp* help = openIn(c.state);
        eng::ui::PageView* view = help->getPageView(c.kind);
        ASSERT_NE(view, nullptr);
        eng::ui::Layout* page = view->getPage(0);
        ASSERT_EQ(page->getChildren().size(), 1u);
        auto* image = dynamic_cast<eng::ui::ImageView*>(page->getChildren().front());
        ASSERT_NE(image, nullptr);
        EXPECT_FLOAT_EQ(image->getScale(), c.scale);
        // The picture sits in the middle of the page, at half of 720 and half of 700, whatever its
        // scale.
        EXPECT_EQ(image->getPosition(), eng::Vec2(360.f, 350.f));
    }
}

TEST_F(HelpPopupTest, OnlyEnglishTightensTheLineHeightOfTheLowerDescriptions) {
    struct Case {
        const char* language;
        eGAME_STATE state;
        bool tight;
    };
    // Two conditions have to meet. MAZE_DASH and BRIDGE place the description at 1088 and are
    // tight in English; PIPE is English but has it at 1072; the Korean and Japanese cases have it
    // at 1088 but are not English.
    const Case cases[] = {
        {"en", eGAME_STATE_MAZE_DASH, true}, {"en", eGAME_STATE_BRIDGE, true}, {"en", eGAME_STATE_PIPE, false},
        {"ko", eGAME_STATE_MAZE_DASH, false}, {"ja", eGAME_STATE_SUDOKU, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.state));
        // Set before the opening, since the line height is chosen while the popup is laid out.
        GameLabelMgr::getShareGameLabelMgr()->fnSetCurrentLanguage(c.language);
        GamePopupHelp* help = openIn(c.state);
        ASSERT_NE(help, nullptr);
        // The height that a label of size 32 has when nothing overrides it.
        const float own = eng::Label::defaultLineHeight(32.f);
        EXPECT_FLOAT_EQ(help->getDescriptionLB()->getLineHeight(), c.tight ? 36.7f : own);
        // Returns to a state without help pages, so the next case changes the language outside a
        // puzzle.
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
    }
}

TEST_F(HelpPopupTest, TheBackButtonAndTheBackKeyCloseItWithTheSoundAndReleaseIt) {
    for (bool viaKey : {false, true}) {
        SCOPED_TRACE(viaKey ? "back key" : "back button");
        // Each pass needs a new popup, because the pass before it ended with the help released.
        GamePopupHelp* help = openIn(eGAME_STATE_NUMBER_LINK);
        ASSERT_NE(help, nullptr);
        const size_t closes = popuptest::plays(world, "sound/Popup_close.ogg");
        // The back key reports true when a popup has taken it.
        if (viaKey) EXPECT_TRUE(popups->fnBackKey());
        else world.tap(help->getBackBtn());
        EXPECT_TRUE(stack().empty());
        // The object is gone as soon as the help closes, not merely hidden.
        EXPECT_EQ(popup(ePOPUP_NUMBER_HELP), nullptr);
        EXPECT_EQ(popuptest::plays(world, "sound/Popup_close.ogg"), closes + 1);
        // Runs a frame with the popup already destroyed, before the next pass opens another.
        world.step();
    }
}

TEST_F(HelpPopupTest, TheBackButtonActsOnlyWhileTheHelpIsOnTopAndAnOutsideTouchNeverClosesIt) {
    GamePopupHelp* help = openIn(eGAME_STATE_NUMBER_LINK);
    ASSERT_NE(help, nullptr);
    popups->fnGamePopupTextPopup("t", "x");
    // Called directly, because with the text popup on top it is the callback itself that has to
    // refuse.
    help->menuCloseCallback_Yes(help->getBackBtn());
    EXPECT_EQ(stack(), (Stack{ePOPUP_NUMBER_HELP, ePOPUP_NUMBER_TEXT_POPUP}));
    // The same object as before, so the help was not closed and opened again in between.
    EXPECT_EQ(popup(ePOPUP_NUMBER_HELP), help);

    popups->fnClosePopup(ePOPUP_NUMBER_TEXT_POPUP);
    settle();
    // The help is on top again, so the touch is meant for it, and it must stay open all the same.
    popups->fnOutSideTocuhClose(eng::Vec2(5.f, 5.f));
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_HELP});
    EXPECT_TRUE(help->isVisible());
}

}  // namespace
