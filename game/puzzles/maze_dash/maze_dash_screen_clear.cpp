// MazeDashGamePlay's clear: the trail lights up cell by cell, the face smiles, the glows pulse and the board
// moves into the result layout as the result panel takes the stage.
#include "core/game_image_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/clipping_node.h"
#include "engine/sprite.h"
#include "play/board_to_result.h"
#include "puzzles/maze_dash/maze_dash_pictures.h"
#include "puzzles/maze_dash/maze_dash_screen.h"

namespace {

namespace md = lumareef::maze_dash;

constexpr int kGlowZ = 5;
constexpr int kShadeZ = 6;
constexpr uint8_t kShadeOpacity = 76;
constexpr float kHandOverDelay = 0.5f;
constexpr float kResultMoveSeconds = 0.5f;

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameUIMgr* ui() { return GameUIMgr::getShareGameUIMgr(); }

// By md::Lit: the lit picture of the first trail piece a tile shows.
constexpr const char* kLitPatterns[] = {mdpic::kStartOn, mdpic::kEndOn, mdpic::kMiddleOn, mdpic::kCurveOn};

eng::Sprite* litPiece(const std::string& name, eng::Node* board, eng::Vec2 at, int rotation, int z) {
    eng::Sprite* sprite = images()->fnCreateImgAtCash(name, false);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    sprite->setPosition(at);
    sprite->setRotation(float(rotation));
    sprite->setOpacity(0);
    sprite->setScale(0.5f);
    board->addChild(sprite, z);
    return sprite;
}

eng::Action* pulse(uint8_t low, uint8_t high) {
    return eng::RepeatForever::create(eng::Sequence::create(eng::DelayTime::create(0.6f), eng::FadeTo::create(0.8f, low),
                                                            eng::FadeTo::create(0.8f, high)));
}

}  // namespace

void MazeDashGamePlay::fnCompleteActionSetting() {
    if (m_bClear || !m_pGame) return;
    m_bClear = true;
    // From now on the panel's buttons and the back key wait for the result panel.
    ui()->setResultAction(true);
    ui()->fnTutorialTextDestroy();
    fnRemoveTutorialHand();
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Win", 0);
    for (tagMAZEDASHTILEINFO& tile : m_vecTile)
        if (tile.m_pBackLight != nullptr) tile.m_pBackLight->runAction(eng::FadeOut::create(0.5f));
    const md::ClearTimeline timeline = m_pGame->clearTimeline();
    const int skin = md::skinOf(m_pGame->stage().number);
    for (const md::Glow& glow : timeline.glows) {
        tagMAZEDASHTILEINFO& tile = m_vecTile[size_t(glow.tile)];
        const std::string name = mdpic::numbered(kLitPatterns[int(glow.piece)], skin);
        if (tile.m_pClearGlow == nullptr) {
            tile.m_pClearGlow = litPiece(name, m_pPlayArea, tile.m_Pos, glow.rotation, kGlowZ);
            if (tile.m_pClearGlow != nullptr)
                tile.m_pClearGlow->runAction(eng::Sequence::create(
                    eng::DelayTime::create(glow.delay), eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.f), eng::FadeIn::create(0.2f))));
        }
        if (tile.m_pClearShade == nullptr) {
            tile.m_pClearShade = litPiece(name, m_pPlayArea, tile.m_Pos, glow.rotation, kShadeZ);
            if (tile.m_pClearShade != nullptr)
                tile.m_pClearShade->runAction(eng::Sequence::create(
                    eng::DelayTime::create(glow.delay),
                    eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.f), eng::FadeTo::create(0.2f, kShadeOpacity))));
        }
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(timeline.completeDelay),
                                    eng::CallFunc::create([this] { fnCompleteActionComplete(); })));
}

void MazeDashGamePlay::fnCompleteActionComplete() {
    if (m_Face.m_pClip != nullptr && !m_vecTile.empty()) {
        const eng::Size size = m_vecTile.front().m_pBack != nullptr ? m_vecTile.front().m_pBack->getContentSize()
                                                                    : eng::Size(md::kCellUnits, md::kCellUnits);
        const eng::Vec2 middle(size.width / 2.f, size.height / 2.f), eyes(size.width / 2.f, size.height / 2.f + 8.f);
        const float upright = float(md::counterAngle(m_pGame->stage().rotate));
        const auto replace = [&](eng::Sprite*& part, const char* name, eng::Vec2 at, int z) {
            if (part == nullptr || !part->isVisible()) return;
            part->removeFromParentAndCleanup(true);
            part = images()->fnCreateImgAtCash(name, false);
            if (part == nullptr) return;
            part->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            part->setPosition(at);
            part->setRotation(upright);
            m_Face.m_pClip->addChild(part, z);
        };
        replace(m_Face.m_pMouth, mdpic::kSmile, middle, 8);
        const bool eyeShown = m_Face.m_pEye != nullptr && m_Face.m_pEye->isVisible();
        replace(m_Face.m_pEye, mdpic::kSmileEyes, eyes, 9);
        if (eyeShown && m_Face.m_pEyeBack != nullptr && m_Face.m_pEyeBack->isVisible()) {
            m_Face.m_pEyeBack->removeFromParentAndCleanup(true);
            m_Face.m_pEyeBack = nullptr;
        }
    }
    for (tagMAZEDASHTILEINFO& tile : m_vecTile) {
        if (tile.m_pClearShade != nullptr) tile.m_pClearShade->runAction(pulse(10, kShadeOpacity));
        if (tile.m_pClearGlow != nullptr) tile.m_pClearGlow->runAction(pulse(25, 100));
    }
    if (m_pPlayArea != nullptr) lumareef::moveBoardToResult(*m_pPlayArea, kHandOverDelay, kResultMoveSeconds, {[this] { fnUIActionStart(); }});
}

void MazeDashGamePlay::fnUIActionStart() { ui()->fnGamePlayUIResultAction(); }
