// PipeGamePlay's clear: bursts and fades, the fill cascade from the sources, the goals' pulse and the hand-over.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/game_image_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "play/board_to_result.h"
#include "puzzles/picture_names.h"
#include "puzzles/pipe/pipe_pictures.h"
#include "puzzles/pipe/pipe_screen.h"

namespace {

namespace pipe = lumareef::pipe;

constexpr int kFillZ = 10;  // layer 1 two above
constexpr int kSourceGlowZ = 10000;
constexpr float kHandOverDelay = 0.7f;
constexpr float kResultMoveSeconds = 0.5f;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }

using lumareef::numbered;

// The node fades up to 180, holds, fades out and then removes itself from its parent: 0.1 + 0.07 +
// 0.7 = 0.87 seconds in all. The parent test covers a node that was detached by other means.
eng::FiniteTimeAction* burst(eng::Node* node) {
    return eng::Sequence::create(eng::DelayTime::create(0.f), eng::FadeTo::create(0.1f, 180), eng::DelayTime::create(0.07f),
                                 eng::FadeOut::create(0.7f), eng::CallFunc::create([node] {
                                     if (node->getParent() != nullptr) node->removeFromParentAndCleanup(true);
                                 }));
}
// Hide follows the fade, so the sprite ends up not drawn at all instead of merely transparent.
eng::FiniteTimeAction* fade() { return eng::Sequence::create(eng::FadeOut::create(pipe::kBurstSeconds), eng::Hide::create()); }

}  // namespace

// The clear runs as a chain of delayed steps: bursts and fades here, fnConnectAction after
// kBurstSeconds, fnResultAction once the fills have had their time.
void PipeGamePlay::fnCompleteActionStart() {
    // The tests run left to right: startClear() is asked only of an existing game and only while
    // no clear is marked, so a second call here starts nothing.
    if (m_bComplete || !m_pGame || !m_pGame->startClear()) return;
    // From the first step on the panel's buttons and the back key wait for the result panel.
    ui()->setResultAction(true);
    fnRemoveTutorialHand();
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        tagPIPEGAMETILEINFO& tile = m_vecTile[t];
        const pipe::Piece& end = m_pGame->tiles()[t].layers[0];
        if (end.kind == pipe::kGoal)
            if (eng::Sprite* glow = images()->fnCreateImgAtCash("pipe_bulb_glow_a.png", true)) {
                glow->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                glow->setPosition(tile.m_vPosition);
                glow->setScale(tile.m_fScale * 1.4f);
                // A rotation counts quarter turns, so rotate 3 becomes 270 degrees.
                glow->setRotation(float(end.rotate) * 90.f);
                glow->setOpacity(0);
                m_pPlayArea->addChild(glow);
                glow->runAction(burst(glow));
            }
        for (int l = 0; l < 2; ++l) {
            // The coloured picture is null on a grey layer. Full visibility and opacity are set
            // first so that the fade starts from the same point whatever was shown before.
            if (eng::Sprite* on = tile.m_pLineOn[l]) {
                on->setVisible(true);
                on->setOpacity(255);
                on->runAction(fade());
            }
            // The grey picture is shown beneath the fading colour, so the pipe stays visible until
            // its fill is drawn over it.
            if (tile.m_pLineOff[l] != nullptr) tile.m_pLineOff[l]->setVisible(true);
            if (tile.m_pHintMark[l] != nullptr) tile.m_pHintMark[l]->runAction(fade());
        }
    }
    // The delay equals the length of fade(), which means the old colours are gone when the cascade
    // starts.
    runAction(eng::Sequence::create(eng::DelayTime::create(pipe::kBurstSeconds), eng::CallFunc::create([this] { fnConnectAction(); })));
    m_bComplete = true;
}

// Goal glows are switched on before the fills are added. fnAddFill then hides the glow of a goal
// that has a fill and shows it again when the flow arrives; swapping the two loops would undo
// that.
void PipeGamePlay::fnConnectAction() {
    for (size_t t = 0; t < m_vecTile.size(); ++t)
        if (eng::Sprite* glow = m_vecTile[t].m_pGoalGlow) {
            glow->setVisible(true);
            glow->setOpacity(150);
        }
    const pipe::Cascade cascade = m_pGame->cascade();
    for (const pipe::Fill& fill : cascade.fills) fnAddFill(fill);
    m_vecFillTime = cascade.arrivals;
    // Latest arrival first: 0.4, 1.2, 0.8 becomes 1.2, 0.8, 0.4. resultDelay() and fillTimes()
    // both see this order.
    std::sort(m_vecFillTime.begin(), m_vecFillTime.end(), [](float a, float b) { return a > b; });
    const float wait = pipe::resultDelay(m_vecFillTime);
    // With nothing to wait for, the result starts within this call instead of through a scheduled
    // action.
    if (wait <= 0.f) {
        fnResultAction();
        return;
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(wait), eng::CallFunc::create([this] { fnResultAction(); })));
}

void PipeGamePlay::fnAddFill(const pipe::Fill& fill) {
    tagPIPEGAMETILEINFO& tile = m_vecTile[size_t(fill.tile)];
    const pipe::BoardTile& rules = m_pGame->tiles()[size_t(fill.tile)];
    const pipe::Piece& piece = rules.layers[size_t(fill.layer)];
    const int kind = piece.kind;
    // Glows are made ahead of the early return below, so an end piece whose kind has no coloured
    // picture still gets them.
    if (kind == pipe::kSource || kind == pipe::kGoal) fnMakeGlows(fill.tile, kind == pipe::kSource);
    if (kind == pipe::kGoal && tile.m_pGoalGlow != nullptr) {
        tile.m_pGoalGlow->setOpacity(150);
        tile.m_pGoalGlow->setVisible(false);
        tile.m_pGoalGlow->runAction(eng::Sequence::create(eng::DelayTime::create(fill.delay), eng::Show::create()));
    }
    const char* pattern = pipe::picturesOf(kind).coloured;
    // An empty pattern means the kind has no coloured picture. The piece's colour index goes
    // through this stage's colour draw to become the picture number.
    eng::Sprite* picture = *pattern != '\0' ? images()->fnCreateImgAtCash(numbered(pattern, pictureNumber(piece.colour)), false) : nullptr;
    eng::ProgressTimer* timer = picture != nullptr ? eng::ProgressTimer::create(picture) : nullptr;
    if (timer == nullptr) return;
    timer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    timer->setPosition(tile.m_vPosition);
    timer->setScale(tile.m_fScale);
    timer->setRotation(float(fill.turns) * 90.f);
    if (fill.radial) {
        timer->setType(eng::ProgressTimer::Type::Radial);
        // The sweep turns about a point just inside the picture's corner, not about its centre,
        // which suits a flow that bends.
        timer->setMidpoint(eng::Vec2(0.9999f, 0.9999f));
    } else {
        timer->setType(eng::ProgressTimer::Type::Bar);
        timer->setMidpoint(eng::Vec2(0.f, 0.f));
        // Only the width grows, starting from the edge where the midpoint lies.
        timer->setBarChangeRate(eng::Vec2(1.f, 0.f));
    }
    m_pPlayArea->addChild(timer, kFillZ + 2 * fill.layer);
    // A radial fill sweeps between two given percentages, while a bar fill starts from the new
    // timer's zero. The two actions have different types, so the cast gives both branches one
    // common pointer type.
    timer->runAction(eng::Sequence::create(eng::DelayTime::create(fill.delay),
                                           fill.radial ? static_cast<eng::FiniteTimeAction*>(eng::ProgressFromTo::create(fill.seconds, fill.from, fill.to))
                                                       : eng::ProgressTo::create(fill.seconds, fill.to)));
    tile.m_pFill[fill.layer] = timer;
}

void PipeGamePlay::fnMakeGlows(int t, bool source) {
    tagPIPEGAMETILEINFO& tile = m_vecTile[size_t(t)];
    const float degrees = float(m_pGame->tiles()[size_t(t)].layers[0].rotate) * 90.f;
    // The sprite is taken by reference to the tile's own pointer. A glow that exists is kept, so
    // several fills on one tile do not stack copies.
    const auto glow = [&](eng::Sprite*& sprite, const char* name, bool additive, int z) {
        if (sprite != nullptr) return;
        sprite = images()->fnCreateImgAtCash(name, additive);
        if (sprite == nullptr) return;
        sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        sprite->setPosition(tile.m_vPosition);
        sprite->setScale(tile.m_fScale);
        sprite->setRotation(degrees);
        sprite->setVisible(false);
        m_pPlayArea->addChild(sprite, z);
    };
    glow(tile.m_pGlowA, "pipe_bulb_glow_a.png", false, source ? kSourceGlowZ : 0);
    if (source && tile.m_pGlowA != nullptr) tile.m_pGlowA->setOpacity(200);
    glow(tile.m_pGlowB, "pipe_bulb_glow_b.png", true, 0);
}

void PipeGamePlay::fnResultAction() {
    fnCompleteAction();
    // The board node is handed over with two callbacks that capture this screen, so the screen
    // must outlive the move.
    if (m_pPlayArea != nullptr)
        lumareef::moveBoardToResult(*m_pPlayArea, kHandOverDelay, kResultMoveSeconds,
                                    {[this] { fnUIActionStart(); }, [this] { fnNextStage(); }});
    for (tagPIPEGAMETILEINFO& tile : m_vecTile)
        if (tile.m_pTile != nullptr) tile.m_pTile->setVisible(false);
    ui()->setResultAction(true);
}

// The goals' glows pulse for as long as the board is shown; every tile draws its three numbers.
void PipeGamePlay::fnCompleteAction() {
    for (size_t t = 0; t < m_vecTile.size(); ++t) {
        // The three draws come before the goal test, so the number of draws depends on the tile
        // count alone and not on where the goals lie.
        const int r1 = eng::crand(), r2 = eng::crand(), r3 = eng::crand();
        if (m_pGame->tiles()[t].layers[0].kind != pipe::kGoal) continue;
        // The delay runs from 0.1 to 0.5 seconds, rise and fall from 0.48 to 0.96. A draw of 7
        // gives 7 % 5 = 2, hence a delay of 0.3 or a rise of 0.6 * 1.2 = 0.72.
        const float delay = float(r1 % 5) * 0.1f + 0.1f;
        const float rise = (float(r2 % 5) * 0.1f + 0.4f) * 1.2f;
        const float fall = (float(r3 % 5) * 0.1f + 0.4f) * 1.2f;
        for (eng::Sprite* glow : {m_vecTile[t].m_pGlowB, m_vecTile[t].m_pGlowA}) {
            if (glow == nullptr) continue;
            glow->setVisible(true);
            glow->setOpacity(0);
            // The delay sits inside the repeated sequence, so it also separates the pulses. The
            // first rise starts at 0, later ones at 50. Both glows of a goal share the same times
            // and pulse together.
            glow->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::DelayTime::create(delay), eng::FadeTo::create(rise, 180), eng::FadeTo::create(fall, 50))));
        }
    }
}

void PipeGamePlay::fnUIActionStart() { ui()->fnGamePlayUIResultAction(); }

void PipeGamePlay::fnNextStage() {}
