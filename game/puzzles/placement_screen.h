// PlacementScreen: the one screen of the piece-placement kinds (HexaGlow, Square): the board and tray nodes, the
// pieces' pictures, the drag with its bounce and lift, the hint, the restart, the tutorial guide and the clear.
// A kind is a row of numbers (placement::KindTable) and the way its stage records are fetched.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/game_enums.h"
#include "engine/event.h"
#include "engine/types.h"
#include "play/game_play_base.h"
#include "puzzles/placement_rules.h"
#include "puzzles/screen_sheet.h"

namespace eng {
class Sprite;
}  // namespace eng

class PlacementScreen : public GamePlayBase {
public:
    // The stage's board, or nothing when the kind's table lacks that stage.
    using StageFetch = std::optional<lumareef::placement::Board> (*)(int stage);

    PlacementScreen(const lumareef::placement::KindTable& kind, eGAME_NAME name, StageFetch fetch);
    ~PlacementScreen() override = default;

    // Builds the nodes and both grids once, then the first stage.
    void fnInit();
    // Builds the stage the stage rule chooses.
    void fnCreateStage();
    // Builds the same stage again; with keepHints the hinted pieces lie on their answers again, uncharged.
    void fnResetMap(bool keepHints);
    // One hint for the price (0: free); on the tutorial stage it marks the guided piece.
    void fnHint(int price);
    bool fnIsTutorial() const;
    // The tutorial pulse and the pick-up bounce.
    void fnTick(float dt);
    bool fnIsComplete() const;
    void fnTutorialHandMove();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    void fnCompleteActionStart();
    void fnCompleteActionSecond();
    void fnCompleteActionThird();

    // One board or tray cell and its pictures; a sprite the sheet lacks stays null and is skipped.
    struct CellPictures {
        lumareef::Cell cell;
        eng::Vec2 position;
        eng::Vec2 dragBase;
        float scale = 1.f;
        int skin = 0;
        int pairedSkin = 0;
        eng::Sprite* piece = nullptr;
        eng::Sprite* hint = nullptr;
        eng::Sprite* glow = nullptr;
        eng::Sprite* preview = nullptr;  // tray: the shadow under the piece image
        eng::Sprite* shade = nullptr;
        eng::Sprite* inner = nullptr;
        eng::Sprite* frame = nullptr;
        eng::Sprite* lock = nullptr;
        eng::Sprite* skinFront = nullptr;
        eng::Sprite* skinBack = nullptr;
        eng::Sprite* skinGlow = nullptr;
        eng::Sprite* plateFront = nullptr;
        eng::Sprite* plateBack = nullptr;
    };
    struct Bounce {
        bool active = false;
        int angle = 0;
        float scaleDelta = 1.f;
        eng::Vec2 offset;
    };

    // --- read by tests and the bench ---
    const lumareef::placement::KindTable& kind() const { return *m_pKind; }
    const lumareef::placement::Play* play() const { return m_Play ? &*m_Play : nullptr; }
    eng::Node* boardNode() const { return m_pPlayArea; }
    eng::Node* trayNode() const { return m_pTrayArea; }
    eng::Sprite* trayBack() const { return m_pTrayBack; }
    eng::Node* backdrop() const { return m_pPlayAreaBG; }
    eng::Sprite* hand() const { return m_pHand; }
    const CellPictures* boardCell(lumareef::Cell cell) const;
    const std::vector<CellPictures>& boardCells() const { return m_vBoard; }
    // The tray cells a piece waits on, in its record order (null where the tray grid lacks the cell).
    std::vector<const CellPictures*> trayCellsOf(std::size_t piece) const;
    const std::vector<const CellPictures*>& effectOrder() const { return m_vEffectOrder; }
    const std::array<Bounce, 3>& bounces() const { return m_Bounce; }
    int liftCounter() const { return m_nLiftCounter; }
    float trayZoomValue() const { return m_fTrayZoom; }
    bool inputLocked() const { return m_bInputLock; }
    int stageNumber() const { return m_nStage; }
    int skin() const { return m_nSkin; }
    int pulseAngle() const { return m_nPulseAngle; }
    // The dragged images, empty between drags.
    const std::vector<eng::Sprite*>& dragged() const { return m_vDragged; }

private:
    void fnBuildGrids();
    void fnDestroy();
    void fnBuildStage(bool restart, bool keepHints);
    void fnBuildPieces();
    void fnCentre();
    void fnShowFromRules();
    void fnComplete();
    void fnPulse(float dt);
    void fnBounce();
    // The dragged images' points in the board node (the matching's units) and the hover match.
    std::vector<lumareef::Cell> fnMatch() const;
    void fnResetPreviews();
    void fnShowPreview(const std::vector<lumareef::Cell>& match);
    void fnMoveDragged(eng::Vec2 location, bool lift);
    lumareef::placement::Drop fnDropFromTray(const std::vector<lumareef::Cell>& match, bool& placed);
    void fnDropFromBoard(const std::vector<lumareef::Cell>& match, bool& placed);
    void fnTrayImagesBack(std::size_t piece);
    void fnLayPiece(CellPictures& cell, int colour, float fromScale, uint8_t glowTo, int glowZ);
    void fnSweep();
    eng::Sprite* fnSprite(const char* frame, eng::Node* parent, eng::Vec2 position, float scale, int z);
    eng::Sprite* fnNumbered(const char* pattern, int number, eng::Node* parent, eng::Vec2 position, float scale, int z);
    CellPictures* fnBoardCell(lumareef::Cell cell);
    CellPictures* fnTrayCell(lumareef::Cell cell);
    eng::Vec2 fnDesign(lumareef::PlanePoint point) const;
    std::vector<eng::Sprite*> fnTrayImages(std::size_t piece) const;
    eng::Node* fnDragParent() const;

    const lumareef::placement::KindTable* m_pKind;
    lumareef::ScreenSheet m_sheet;
    eGAME_NAME m_eName;
    StageFetch m_fnFetch;
    float m_fScale = 1.f;
    eng::Sprite* m_pTrayBack = nullptr;
    eng::Sprite* m_pHand = nullptr;
    std::vector<CellPictures> m_vBoard;
    std::vector<CellPictures> m_vTray;
    std::optional<lumareef::placement::Play> m_Play;
    int m_nStage = 0;
    int m_nSkin = 0;
    float m_fTrayZoom = 1.f;
    bool m_bInputLock = false;
    float m_fPulseTimer = 1.f;
    int m_nPulseAngle = 0;
    std::vector<bool> m_vPulsing;
    std::array<Bounce, 3> m_Bounce{};
    int m_nLiftCounter = 0;
    lumareef::placement::Source m_eSource = lumareef::placement::Source::none;
    std::size_t m_nPicked = 0;                     // tray drag: the piece
    lumareef::placement::Placed m_PickedRecord;    // board drag: the record lifted
    std::vector<eng::Sprite*> m_vDragged;
    std::vector<eng::Vec2> m_vDragBase;
    std::vector<float> m_vDragCellScale;
    eng::Vec2 m_LastTouch;
    std::vector<const CellPictures*> m_vEffectOrder;
};
