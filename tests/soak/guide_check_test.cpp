// The soak's watch on the guides: guides that nothing ends (a timer guide held current, a catcher whose touch does
// nothing, a guide whose button went) fail; the manager's own guides, ending as they should, pass.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/game_base.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"
#include "soak/guide_check.h"
#include "soak/soak_aquarium.h"

namespace {

namespace fs = std::filesystem;

constexpr eng::Vec2 kOpenWater{360.f, 700.f};  // design point away from the aquarium's buttons

class GuideCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lumareef-guide-check-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        soak::SessionOptions options;
        options.dataDir = dir_.string();
        options.settings = {{"Tutorial", 10000}};
        session_ = std::make_unique<soak::GameSession>(options);
        ASSERT_EQ(run(40, [] { return soak::GameSession::gameState() == eGAME_STATE_AQUARIUM; }), "");
        ASSERT_EQ(soak::GameSession::gameState(), eGAME_STATE_AQUARIUM);
        ASSERT_EQ(run(3), "");
        // Whatever the entry chain started goes, so that each case starts its own guide.
        guide()->fnGuildFinishNow();
        ASSERT_EQ(run(0.1), "");
    }
    void TearDown() override {
        session_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    static GameGuideMgr* guide() { return GameGuideMgr::sm_pGameGuideMgr; }

    // Frames with the check after each (and `each` before it), popups closed as they come; "" or the failure.
    std::string run(double seconds, const std::function<bool()>& until = {}) {
        for (long i = 0; i < long(seconds * 60); ++i) {
            if (GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr; popups != nullptr && !keepPopups_)
                popups->fnAllClosePopup();
            session_->frame();
            if (each_) each_();
            if (std::string failed = check_.check(); !failed.empty()) return failed;
            if (until && until()) return "";
        }
        return "";
    }

    // A tap as the soak makes it: down, a frame, the check told, up, a frame.
    std::string tap(eng::Vec2 at) {
        session_->touchDown(at, 0);
        if (std::string failed = run(1.0 / 60); !failed.empty()) return failed;
        check_.touchEnding();
        session_->touchUp(at, 0);
        return run(1.0 / 60);
    }

    // Starts a guide for real, as if never seen, and lets it walk in.
    void start(eGUIDE_KIND kind) {
        guide()->m_bGuideShown[size_t(kind)] = false;
        guide()->fnGuideSetting(kind);
        ASSERT_EQ(guide()->m_eGuideKind, kind);
        ASSERT_EQ(run(6, [] { return !guide()->getAction(); }), "");
        ASSERT_FALSE(guide()->getAction()) << "walked in";
    }

    // The catcher keeps taking touches, but nothing ends the guide through them.
    static void stubCatcher() { guide()->figures().catcher()->addTouchEventListener({}); }

    fs::path dir_;
    std::unique_ptr<soak::GameSession> session_;
    std::function<void()> each_;
    bool keepPopups_ = false;
    soak::GuideCheck check_;
};

TEST_F(GuideCheckTest, ATimerGuideHeldCurrentFailsPastItsTimeAndMargin) {
    guide()->m_eGuideKind = eGUIDE_KIND_RESULT;
    each_ = [] {
        guide()->m_eGuideKind = eGUIDE_KIND_RESULT;
        guide()->setAction(false);
    };
    EXPECT_EQ(run(4.9), "");
    EXPECT_EQ(run(0.2), "guide 3 is still current 5.0 s into its 4.0 s timer");
}

TEST_F(GuideCheckTest, TheManagersTimerGuidesLeaveInTime) {
    for (eGUIDE_KIND kind : {eGUIDE_KIND_RESULT, eGUIDE_KIND_PLAY}) {
        SCOPED_TRACE(kind);
        guide()->m_bPlayGuideDone = false;
        start(kind);
        EXPECT_EQ(run(6, [] { return guide()->m_eGuideKind == eGUIDE_KIND_NONE; }), "");
        EXPECT_EQ(guide()->m_eGuideKind, eGUIDE_KIND_NONE) << "left by its timer";
        EXPECT_EQ(run(2), "");
    }
}

TEST_F(GuideCheckTest, AScreenTouchThatDoesNothingFails) {
    struct Case {
        const char* name;
        eGUIDE_KIND kind;
        int tapsFirst;  // taps the real catcher makes before it is stubbed
        std::string failure;
    };
    const Case cases[] = {
        {"the theme guide keeps its first text", eGUIDE_KIND_THEME, 0,
         "guide 0 kept its first text 3 frames after a screen touch"},
        {"the theme guide stays after its switch", eGUIDE_KIND_THEME, 1,
         "guide 0 is still current 3 frames after a screen touch"},
        {"the decoration guide stays", eGUIDE_KIND_DECO, 0, "guide 1 is still current 3 frames after a screen touch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.kind);
        for (int i = 0; i < c.tapsFirst; ++i) ASSERT_EQ(tap(kOpenWater), "");
        stubCatcher();
        std::string failed = tap(kOpenWater);
        if (failed.empty()) failed = run(0.1);
        EXPECT_EQ(failed, c.failure);
        guide()->fnGuildFinishNow();
        guide()->figures().catcher()->addTouchEventListener(
            [](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { guide()->fnTouch(sender, type); });
        ASSERT_EQ(run(0.5), "");
    }
}

TEST_F(GuideCheckTest, ScreenTouchGuidesLeaveAtTheirTouches) {
    struct Case {
        const char* name;
        eGUIDE_KIND kind;
        int taps;  // the theme guide's first touch only switches its text
    };
    const Case cases[] = {{"theme", eGUIDE_KIND_THEME, 2}, {"decoration", eGUIDE_KIND_DECO, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.kind);
        for (int i = 0; i < c.taps; ++i) {
            EXPECT_EQ(guide()->m_eGuideKind, c.kind);
            ASSERT_EQ(tap(kOpenWater), "");
        }
        EXPECT_EQ(guide()->m_eGuideKind, eGUIDE_KIND_NONE);
        EXPECT_EQ(run(2), "");
    }
}

TEST_F(GuideCheckTest, ATouchDuringTheWalkInDoesNothingAndPasses) {
    guide()->m_bGuideShown[eGUIDE_KIND_DECO] = false;
    guide()->fnGuideSetting(eGUIDE_KIND_DECO);
    ASSERT_TRUE(guide()->getAction());
    EXPECT_EQ(tap(kOpenWater), "");
    EXPECT_EQ(run(0.2), "");
    EXPECT_EQ(guide()->m_eGuideKind, eGUIDE_KIND_DECO);
}

TEST_F(GuideCheckTest, AGuideWhoseButtonWentFails) {
    struct Case {
        const char* name;
        std::function<void()> lose;
        std::string failure;
    };
    const Case cases[] = {
        {"hidden", [] { guide()->getGameBtn()->setVisible(false); },
         "guide 7 is still current 1.0 s after the button that ends it went (it is hidden), in state 11 with no popup "
         "open"},
        {"in a hidden parent", [] { guide()->getGameBtn()->getParent()->setVisible(false); },
         "guide 7 is still current 1.0 s after the button that ends it went (its parent GameAquariumUI is hidden), in state 11 with "
         "no popup open"},
        {"unregistered", [] { guide()->setGameBtn(nullptr); },
         "guide 7 is still current 1.0 s after the button that ends it went (none is registered), in state 11 with no "
         "popup open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(eGUIDE_KIND_PUZZLE);
        eng::ui::Button* button = guide()->getGameBtn();
        ASSERT_NE(button, nullptr);
        eng::Node* parent = button->getParent();
        each_ = c.lose;  // the panel would show its button again
        EXPECT_EQ(run(1.0), "");
        EXPECT_EQ(run(0.1), c.failure);
        each_ = nullptr;
        guide()->fnGuildFinishNow();
        button->setVisible(true);
        parent->setVisible(true);
        guide()->setGameBtn(button);
        ASSERT_EQ(run(0.5), "");
    }
}

// The guide waits under the popup, and its button shows again when the popup closes (or the closing ends it).
TEST_F(GuideCheckTest, AButtonHiddenUnderAPopupPasses) {
    keepPopups_ = true;
    // Opened first: the opening itself would end the guide.
    GamePopupMgr::sm_pGamePopupMgr->fnGamePopupTextPopup("title", "text");
    start(eGUIDE_KIND_PUZZLE);
    each_ = [] { guide()->getGameBtn()->setVisible(false); };
    EXPECT_EQ(run(3), "");
    EXPECT_FALSE(GamePopupMgr::sm_pGamePopupMgr->getPopupStack().empty());
    EXPECT_EQ(guide()->m_eGuideKind, eGUIDE_KIND_PUZZLE) << "waits under the popup";
    each_ = nullptr;
    guide()->getGameBtn()->setVisible(true);
    keepPopups_ = false;
    EXPECT_EQ(run(2), "");
}

// A cloud reload takes the game through the title with the guide still current and the panel gone: nothing can
// end the guide there, so it waits (in the aquarium the same loss fails, as above).
TEST_F(GuideCheckTest, AButtonGoneOutsideTheGuidesStatesWaits) {
    start(eGUIDE_KIND_PUZZLE);
    eng::ui::Button* button = guide()->getGameBtn();
    ASSERT_NE(button, nullptr);
    GameBase::sm_pGameBase->fnChangeState(eGAME_STATE_TITLE);
    each_ = [] { guide()->setGameBtn(nullptr); };
    EXPECT_EQ(run(3), "");
    EXPECT_EQ(guide()->m_eGuideKind, eGUIDE_KIND_PUZZLE);
    each_ = nullptr;
    GameBase::sm_pGameBase->fnChangeState(eGAME_STATE_AQUARIUM);
    guide()->setGameBtn(button);
    guide()->fnGuildFinishNow();
    ASSERT_EQ(run(0.5), "");
}

TEST_F(GuideCheckTest, ButtonGuidesLeaveWhenTheirButtonIsTapped) {
    start(eGUIDE_KIND_PUZZLE);
    const std::optional<eng::Vec2> play = soak::nodeTouchPoint(guide()->getGameBtn());
    ASSERT_TRUE(play.has_value());
    ASSERT_EQ(tap(*play), "");
    EXPECT_EQ(guide()->m_eGuideKind, eGUIDE_KIND_NONE);
    EXPECT_EQ(run(3), "");
}

}  // namespace
