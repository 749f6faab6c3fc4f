// GameTitle: the veil and logo fade-in, the tap lock, the 3 s or tap exit with its bounce, and the direct aquarium entry.
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_title.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "game_base_fixture.h"

namespace {

using hubtest::HubTest;

constexpr int kFps = 64;  // the harness's dt is 1/64 s

class GameTitleTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        world.writePng("img/title/title2.png", 300, 200);
        world.writePng("img/common/bg_color.png", 1, 1);
    }
    // Enters the title state directly, as the last start-up step does.
    GameTitle* showTitle() {
        hub->fnChangeState(eGAME_STATE_TITLE);
        changes.clear();
        return hub->getGameTitle();
    }
    // The frame on which the aquarium was entered, or -1.
    long aquariumFrame() const {
        for (const Change& c : changes)
            if (c.to == eGAME_STATE_AQUARIUM) return c.frame;
        return -1;
    }
    int aquariumEntries() const {
        int n = 0;
        for (const Change& c : changes) n += c.to == eGAME_STATE_AQUARIUM;
        return n;
    }
    long frameNow() const { return long(eng::Director::getInstance()->getTotalFrames()); }
};

eng::Sprite* veilOf(GameTitle* title) {
    for (eng::Node* child : title->getChildren())
        if (child->getTag() != GameTitle::kLogoTag) return dynamic_cast<eng::Sprite*>(child);
    return nullptr;
}

TEST_F(GameTitleTest, TheVeilFadesAwayWhileTheLogoFadesInAfterTwoSeconds) {
    GameTitle* title = showTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getParent(), hub);
    EXPECT_EQ(title->getContentSize(), eng::Size(720.f, 1280.f));
    eng::Node* logo = title->getChildByTag(GameTitle::kLogoTag);
    eng::Sprite* veil = veilOf(title);
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(logo->getPosition(), eng::Vec2(360.f, 640.f));
    EXPECT_EQ(logo->getOpacity(), 0);
    EXPECT_EQ(veil->getGlobalZOrder(), 10.f);
    EXPECT_EQ(veil->getScaleX(), 720.f);
    EXPECT_EQ(veil->getScaleY(), 1280.f);
    EXPECT_EQ(veil->getColor(), eng::Color3B(0, 0, 0));

    struct Sample {
        double seconds;
        int logo;  // opacity, within 1
        int veil;
    };
    // The logo's fade-in eases in (1 - cos(t pi/2)); the veil fades linearly over 3 s.
    const Sample samples[] = {{1.5, 0, 128}, {2.0, 0, 85}, {2.5, 75, 43}, {3.0, 255, 0}};
    long done = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.seconds);
        world.step(int(std::lround(s.seconds * kFps)) - int(done));
        done = std::lround(s.seconds * kFps);
        EXPECT_NEAR(logo->getOpacity(), s.logo, 1);
        EXPECT_NEAR(veil->getOpacity(), s.veil, 1);
    }
}

TEST_F(GameTitleTest, TapsAreIgnoredUntilTheLogoIsInThenTheExitStartsByItselfAtThreeSeconds) {
    GameTitle* title = showTitle();
    eng::Node* logo = title->getChildByTag(GameTitle::kLogoTag);
    eng::RefPtr<eng::Node> keepLogo(logo);
    const long start = frameNow();
    world.runFor(1.0);
    world.tap({360.f, 640.f});
    world.runFor(1.0);
    world.tap({100.f, 100.f});
    EXPECT_TRUE(title->getTapLock());
    EXPECT_EQ(logo->getScale(), 1.f);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_TITLE);
    // At 3 s the lock opens and the timer taps at once: the bounce, then the aquarium 1.4 s later.
    world.step(int(start + 3 * kFps - frameNow()));
    EXPECT_TRUE(title->getTapLock());
    world.runFor(0.3);
    EXPECT_NEAR(logo->getScale(), 1.2f, 0.01f);
    world.runFor(1.2);
    const double entered = double(aquariumFrame() - start) / kFps;
    EXPECT_GE(entered, 4.4);
    EXPECT_LE(entered, 4.4 + 2.0 / kFps);
    EXPECT_EQ(aquariumEntries(), 1);
    EXPECT_EQ(hub->getGameTitle(), nullptr);
    EXPECT_EQ(logo->getParent(), nullptr);
}

TEST_F(GameTitleTest, ATapAfterTheUnlockStartsTheExitOnceAndFurtherTapsDoNothing) {
    GameTitle* title = showTitle();
    eng::Node* logo = title->getChildByTag(GameTitle::kLogoTag);
    eng::RefPtr<eng::Node> keepLogo(logo);
    world.runFor(1.0);
    title->fnTopDownAction();  // as if the logo had finished fading in early
    const long tapped = frameNow() + 2;  // the tap ends on the second frame of world.tap
    world.tap({360.f, 640.f});
    EXPECT_TRUE(title->getTapLock());
    world.runFor(0.5);
    world.tap({360.f, 640.f});  // during the bounce: a restart would delay the aquarium
    world.runFor(2.0);
    EXPECT_EQ(aquariumEntries(), 1);
    const double entered = double(aquariumFrame() - tapped) / kFps;
    EXPECT_GE(entered, 1.4 - 1.0 / kFps);
    EXPECT_LE(entered, 1.4 + 2.0 / kFps);
}

TEST_F(GameTitleTest, TheAquariumStateIsEnteredDirectlyWithoutTheCurtain) {
    showTitle();
    world.runFor(5.0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].from, eGAME_STATE_TITLE);
    EXPECT_EQ(changes[0].to, eGAME_STATE_AQUARIUM);
    EXPECT_NE(hub->getAquarium(), nullptr);
}

TEST_F(GameTitleTest, WithoutALogoPictureTheTitleStillLeavesAtThreeSeconds) {
    std::filesystem::remove(world.contentRoot() / "img/title/title2.png");
    GameTitle* title = showTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getChildByTag(GameTitle::kLogoTag), nullptr);
    const long start = frameNow();
    world.runFor(2.9);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_TITLE);
    world.runFor(0.2);
    ASSERT_EQ(aquariumEntries(), 1);
    EXPECT_EQ(aquariumFrame() - start, 3 * kFps);
}

}  // namespace
