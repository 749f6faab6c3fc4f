// CLightMap: the light puzzle's board on the screen; the rules' board decides, its sprites follow.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/scene.h"
#include "engine/types.h"
#include "puzzles/all_light/all_light_rules.h"

namespace eng {
class Label;
class ParticleSystem;
class Sprite;
}  // namespace eng

// The pictures of one cell; what the cell holds lives in the rules' board.
struct MapInfo {
    eng::Sprite* pOffSprite = nullptr;
    eng::Sprite* pSprite = nullptr;
    eng::Sprite* pGlow = nullptr;
    eng::Sprite* pGlowRing = nullptr;
    eng::ParticleSystem* pParticle = nullptr;
    eng::Label* pLabel = nullptr;
};

class CLightMap : public eng::Layer {
public:
    CLightMap();
    ~CLightMap() override;

    // Builds `level` while the light puzzle's clear count is `clearCount`.
    void initLightMap(int level, int clearCount);
    // 0 or less: the fitting scale.
    void Resize_Map(float scale);
    eng::Vec2 get_Resize_MapPosition() const;
    void RemoveMap();

    void Check_Click_Map_Begin(eng::Touch* touch);
    void Check_Click_Map_Move(eng::Touch* touch);
    void Check_Click_Map(eng::Touch* touch);

    void Undo_LineInfo();
    // One hint at the price; the solution line it showed, or -1.
    int Make_Hint_Line(int price);
    void fnResetHintLineDraw(int index);

    bool getbClear() const { return m_pGame != nullptr && m_pGame->getbClear(); }
    bool getIsReset() const { return m_bIsReset; }
    void setIsReset(bool on) { m_bIsReset = on; }
    // Set when the manager's entry has just shown the panel for this build: showing it again would report the
    // level's start to the host twice.
    void setPanelShown(bool on) { m_bPanelShown = on; }

    const char* typeName() const override { return "CLightMap"; }

    // --- read by tests and the bench ---
    const lumareef::all_light::Game* game() const { return m_pGame.get(); }
    const MapInfo& mapInfo(lumareef::Cell cell) const { return _arrMapInfo[size_t(lumareef::all_light::indexOf(cell))]; }
    eng::Sprite* tile(lumareef::Cell cell) const { return _arrTile[size_t(lumareef::all_light::indexOf(cell))]; }
    // The sprite of a placed wire, by the rules' wire id; null when it has none.
    eng::Sprite* wireSprite(int id) const;
    const std::vector<eng::Sprite*>& hintMarks() const { return _vecHintMark; }
    eng::Sprite* touchLine() const { return _pTouchLine; }
    eng::Sprite* tutorialHand() const { return _pTutoHand; }
    eng::Sprite* tutorialDotLine() const { return _pTutoDotLine; }

private:
    void buildTiles();
    void buildCells();
    void buildSolutionMarks();
    // Every cell, wire and mark in line with the rules' board.
    void refreshPictures();
    void refreshWires();
    void showStep(const lumareef::all_light::Step& step);
    void showDragLine(eng::Vec2 finger);
    void Make_Particle(eng::Vec2 at);
    void Make_TouchBuldSprite(bool on);
    void showTiles(const lumareef::all_light::Bounds& bounds);
    void panelTexts(const std::vector<int>& texts);
    // The clear: the move into the result layout, the lit bulbs' pulse and sparkle, the result panel.
    void Clear_Map_Move();
    void End_Actions();
    void Ending_Action();
    void Start_LogoAction();
    void startClear(bool fromTutorialCheck);
    void hideTutorialHands();
    // The teaching levels.
    void tutorialSetUp();
    void Tutorial_1Stage_PageMove();
    void Tutorial_1Stage_PageEnd();
    void setting_tuto();
    void scheduleTutorialCheck();

    std::unique_ptr<lumareef::all_light::Game> m_pGame;
    std::string m_strMapName;
    int m_nClearCount = 0;
    std::array<eng::Sprite*, lumareef::all_light::kCells> _arrTile{};
    std::array<MapInfo, lumareef::all_light::kCells> _arrMapInfo{};
    std::map<int, eng::Sprite*> _mapWireSprite;  // by wire id
    std::map<int, int> _mapWireKind;             // the kind each sprite shows
    std::vector<eng::Sprite*> _vecHintMark;      // by solution index
    eng::Sprite* _pTouchLine = nullptr;
    eng::Sprite* _pFingerCircle = nullptr;
    eng::ParticleSystem* _pFingerParticle = nullptr;
    eng::Sprite* _pTutoHand = nullptr;
    eng::Sprite* _pTutoHandPush = nullptr;
    eng::Sprite* _pTutoHandEffect = nullptr;
    eng::Sprite* _pTutoDotLine = nullptr;
    std::optional<lumareef::Cell> m_oEnlarged;
    bool m_bIsReset = true;
    bool m_bPanelShown = false;
    bool m_bClearShown = false;
};
