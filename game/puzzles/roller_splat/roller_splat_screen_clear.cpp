// RollerSplatGamePlay's clear: the splats burst, the paint comes back, the walls fade and the board moves into the
// result layout as the result panel takes over.
#include <string>

#include "core/game_image_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "puzzles/picture_names.h"
#include "puzzles/roller_splat/roller_splat_screen.h"

namespace {

namespace rs = lumareef::roller_splat;
using lumareef::numbered;

constexpr float kSplatFadeOut = 0.3f;
// Shared by the returning splats, the returning paint and the growth of the bursts, so a change
// here alters all three.
constexpr float kFadeIn = 0.1f;
constexpr float kBurstFade = 0.05f;
constexpr float kBurstStartScale = 0.4f;
constexpr int kBurstZ = 10;
constexpr int kBursts = 10;
constexpr float kWallFade = 0.3f;
constexpr float kBoardMove = 0.5f;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }

}  // namespace

// The completion was seen this frame: the clear follows shortly, once.
void RollerSplatGamePlay::fnStartClear() {
    // Later completion events are ignored until init_stage resets the flag, so the sound and the
    // panel come once per stage.
    if (m_bClear) return;
    m_bClear = true;
    runAction(eng::Sequence::create(eng::DelayTime::create(rs::kClearDelay),
                                    eng::CallFunc::create([this] { Complete_Mission_Action(); })));
}

// All the actions are started in this one call. Their order on screen comes only from the waits in
// clearTimes, which are worked out from the number of splats.
void RollerSplatGamePlay::Complete_Mission_Action() {
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
    m_Game.enterCleared();
    if (m_pBall != nullptr) m_pBall->setVisible(false);
    const rs::ClearTimes times = rs::clearTimes(int(m_vecSplat.size()));
    const eng::Color3B colour = getMapColor();
    for (size_t i = 0; i < m_vecSplat.size(); ++i) {
        eng::Sprite* splat = m_vecSplat[i];
        // Each splat fades out, waits its own time and returns. With a wait of 0.5 it is gone at
        // 0.3, starts back at 0.8 and is full at 0.9.
        splat->runAction(eng::Sequence::create(eng::FadeOut::create(kSplatFadeOut), eng::DelayTime::create(times.splatWait[i]),
                                               eng::FadeIn::create(kFadeIn)));
        const std::string name = numbered("splat_result_a00%02d.png", eng::Random::instance().uniformInt(1, kBursts));
        eng::Sprite* burst = images()->fnCreateImgAtCash(name, false);
        // A missing burst picture costs only the burst, since the splat's own fade is already
        // running.
        if (burst == nullptr) continue;
        const eng::Size size = splat->getContentSize();
        burst->setColor(colour);
        burst->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // The burst is a child of the splat, so its place is the middle of the splat's picture in
        // local units. It takes on the splat's scale and rotation and is removed with it.
        burst->setPosition(eng::Vec2(size.width / 2.f, size.height / 2.f));
        burst->setVisible(true);
        burst->setOpacity(0);
        burst->setScale(kBurstStartScale);
        // The burst stays at opacity 0 until its delay ends, then turns solid in 0.05 while still
        // growing from 0.4 to full size over 0.1.
        burst->runAction(eng::Sequence::create(
            eng::DelayTime::create(times.resultDelay[i]),
            eng::Spawn::create(eng::FadeIn::create(kBurstFade), eng::ScaleTo::create(kFadeIn, 1.f))));
        splat->addChild(burst, kBurstZ);
    }
    for (eng::Sprite* paint : m_vecPaint)
        paint->runAction(eng::Sequence::create(eng::FadeOut::create(0.f), eng::DelayTime::create(times.paintWait),
                                               eng::FadeIn::create(kFadeIn)));
    // The pieces are only faded and stay in their lists, so init_stage can still remove them.
    for (std::vector<eng::Sprite*>* pieces : {&m_vecWall, &m_vecWallEdge})
        for (eng::Sprite* piece : *pieces) piece->runAction(eng::FadeOut::create(kWallFade));
    if (m_pFloor != nullptr && m_pFloor->isVisible()) m_pFloor->runAction(eng::FadeOut::create(0.f));

    if (m_pTileParent != nullptr) {
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        const rs::ClearTarget target =
            rs::clearTarget({visible.width, visible.height}, ui()->fnResultUISpaceHeight(), ui()->fnResultUICenterValue(),
                            {m_MapSize.width, m_MapSize.height}, m_pTileParent->getContentSize().height);
        // Only the height changes; x keeps the value fnCentreBoard gave it.
        const eng::Vec2 to(m_pTileParent->getPositionX(), target.y);
        // The panel starts at the moment the board begins to move, after the splats and paint have
        // had their wait. The sequence runs on the board node, so a new stage build cancels both
        // the move and the callback.
        m_pTileParent->runAction(eng::Sequence::create(
            eng::DelayTime::create(times.boardWait), eng::CallFunc::create([this] { fnUIActionStart(); }),
            eng::Spawn::create(eng::MoveTo::create(kBoardMove, to), eng::ScaleTo::create(kBoardMove, target.scale))));
    }
    ui()->setResultAction(true);
}

void RollerSplatGamePlay::fnUIActionStart() { ui()->fnGamePlayUIResultAction(); }
