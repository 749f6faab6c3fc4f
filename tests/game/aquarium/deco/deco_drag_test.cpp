// A decoration dragged over a two-cell floor: steps refused with a corner off the floor and measured from the
// last accepted touch, the record's rule and fixed place, and the log lines of each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "aquarium/aquarium_bg_cell_data.h"
#include "aquarium/deco/deco_base.h"
#include "data/records/aquarium_records.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "support/world.h"

namespace {

// Cell 1 ("AllDeco") floors x 0..400, cell 2 ("DecoPart") x 400..800; both 0 <= y <= 100, each split along
// its rising diagonal.
//   (0,100)+------+(400,100)+------+(800,100)
//          | 1  / |         | 1  / |
//          |  /  0|         |  /  0|
//     (0,0)+------+(400,0)  +------+(800,0)
std::unique_ptr<tagAQUARIUMBGCELLDATA> cell(int32_t kind, int32_t number, float x0, float x1, eng::Node* scene) {
    auto c = std::make_unique<tagAQUARIUMBGCELLDATA>();
    c->nKind = kind;
    c->nIndex = number;
    eng::Sprite* picture = eng::Sprite::create();
    picture->setContentSize({720.f, 1280.f});
    picture->setAnchorPoint({0.f, 0.f});
    scene->addChild(picture);
    c->m_pSprite.reset(picture);
    c->m_BoundsMin = {x0, 0.f};
    c->m_BoundsMax = {x1, 100.f};
    c->m_vecFloorArea = {{{{x0, 0.f}, {x1, 0.f}, {x1, 100.f}}}, {{{x0, 0.f}, {x1, 100.f}, {x0, 100.f}}}};
    return c;
}

class DecoDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::LogCapture::instance().setEchoToStderr(false);
        theme.vecAllDeco.push_back(cell(1, 1, 0.f, 400.f, world.scene()));
        theme.vecDecoPart.push_back(cell(2, 2, 400.f, 800.f, world.scene()));
        record.nSpine = 1;
        record.fScale = 1.f;
        record.nDecoCondition = 1;
    }

    DecoBase* place(eng::Vec2 at) {
        auto* deco = new DecoBase();
        deco->fnInit(&theme, &record, at, eAQUARIUM_COLOR_KIND_01, eWHERE_ADD_CREATURE_AQUARIUM);
        deco->setContentSize({80.f, 60.f});
        return deco;
    }

    // One drag from `from` through each point in turn.
    void drag(DecoBase* deco, eng::Vec2 from, std::initializer_list<eng::Vec2> path) {
        eng::Touch* touch = eng::Touch::create(1, from);
        deco->fnSetBeforeTouchPos(touch);
        for (const eng::Vec2& p : path) {
            touch->moveTo(p);
            deco->fnMove(touch, &theme);
        }
    }

    static size_t logged(const std::string& line) {
        const auto& lines = eng::LogCapture::instance().lines();
        return size_t(std::count(lines.begin(), lines.end(), line));
    }

    testkit::World world;
    tagAQUARIUMBGDATA theme;
    tagAQUARIUMDECODATA record;
};

TEST_F(DecoDragTest, CornerOffTheFloorIsRefusedAndTheNextStepJumpsToTheFinger) {
    DecoBase* deco = place({200.f, 30.f});
    eng::LogCapture::instance().clear();
    eng::LogCapture::instance().setEchoToStderr(false);
    // 200 -> 350 accepted; 350 -> 380 puts the right corner on cell 2 only: refused; back at 300 the step is
    // measured from the touch at 350.
    drag(deco, {200.f, 30.f}, {{350.f, 30.f}, {380.f, 30.f}, {300.f, 40.f}});
    EXPECT_EQ(deco->getPosition(), eng::Vec2(300.f, 40.f));
    EXPECT_EQ(logged("### deco in 1 ###"), 2u);
    EXPECT_EQ(logged("### deco out ###"), 1u);
}

TEST_F(DecoDragTest, PartCellAcceptsAWholeBase) {
    DecoBase* deco = place({600.f, 30.f});
    eng::LogCapture::instance().clear();
    eng::LogCapture::instance().setEchoToStderr(false);
    drag(deco, {0.f, 0.f}, {{10.f, 5.f}});
    EXPECT_EQ(deco->getPosition(), eng::Vec2(610.f, 35.f));
    EXPECT_EQ(logged("### deco in 2 ###"), 1u);
    EXPECT_EQ(deco->getProbeMemory()[lumareef::eDECO_PROBE_ANCHOR].nCell, 2);
}

TEST_F(DecoDragTest, RecordsThatNeverMove) {
    struct Case {
        const char* name;
        int32_t rule;
        eng::Vec2 fixed;
    };
    const Case cases[] = {{"rule 0", 0, {}}, {"rule 3", 3, {}}, {"fixed place", 1, {300.f, 0.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.nDecoCondition = c.rule;
        record.FixedPos = c.fixed;
        DecoBase* deco = place({200.f, 30.f});
        const eng::Vec2 before = deco->getPosition();  // a fixed one hangs from the top
        drag(deco, {200.f, 30.f}, {{220.f, 30.f}});
        EXPECT_EQ(deco->getPosition(), before);
        deco->removeFromParent();
    }
}

}  // namespace
