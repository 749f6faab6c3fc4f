// SudokuGamePlay: the stage build, the pad, selection, entries, pencil marks, the error check and undo.
#include "puzzles/sudoku/sudoku_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/records/tile_stage_records.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "play/puzzle_stage_rule.h"

namespace sudoku = lumareef::sudoku;
using sudoku::Change;

namespace {

constexpr char kSheet[] = "img/game/sudoku/sudoku.plist";
constexpr char kSheetTexture[] = "img/game/sudoku/sudoku.png";

// Layout in design units.
const eng::Vec2 kBoardCentre(360.f, 810.f);
// Cells sit at a fixed pitch of 60 whatever the puzzle's side, so at scale 1 nine columns reach 4
// + 9 * 60 = 544 of these 546.4 units.
constexpr float kBoardSide = 546.4f;
constexpr float kCellSide = 60.f;
constexpr float kCellInset = 4.f;  // not scaled
constexpr float kPadGap = 30.f;
constexpr float kPadWidth = 546.f;
constexpr float kPadRowHeight = 104.f;
// The row must fit kPadWidth: 10 + 6 * 82 + 5 * 6 = 532 of 546, so another column or a wider key
// needs new widths here.
constexpr int kPadColumns = 6;
constexpr float kKeySide = 82.f;
constexpr float kKeyGapX = 6.f;
constexpr float kKeyGapY = 12.f;
constexpr float kKeyLeft = 10.f;
constexpr float kKeyTop = 16.f;
const eng::Rect kNineSliceRect(0.f, 0.f, 38.f, 38.f);
const eng::Rect kNineSliceInsets(12.f, 12.f, 15.f, 15.f);
constexpr float kNumberFont = 44.f;
constexpr float kMemoFont = 20.f;
constexpr float kKeyFont = 60.f;
constexpr float kBoxLineThickness = 5.f;
constexpr float kLineThickness = 2.f;
const eng::Color3B kBoxLineColour(99, 118, 135);
const eng::Color3B kLineColour(140, 144, 150);

// Times in seconds.
constexpr float kLandDelayStep = 0.01f;  // the landing delay is 0 to 50 of these
constexpr float kWaveStep = 0.025f;      // selection wave, per step of distance
constexpr float kTint = 0.3f;
constexpr float kFrameFade = 0.3f;

// Indexed by eSUDOKU_TILE_COLOR, so the entries must stay in the order of that enum and grow with
// it.
constexpr std::array<eng::Color3B, 7> kTileColours = {{
    {245, 245, 245}, {186, 244, 255}, {191, 221, 247}, {224, 245, 152}, {214, 214, 214}, {189, 189, 189},
    {255, 184, 200},
}};
// Indexed by eSUDOKU_FONT_COLOR in the same order; the first entry also serves as the fallback for
// an index out of range.
constexpr std::array<eng::Color3B, 7> kNumberColours = {{
    {27, 27, 27}, {0, 132, 234}, {151, 0, 37}, {255, 142, 60}, {91, 99, 113}, {214, 214, 214}, {91, 99, 112},
}};

eng::Label* makeLabel(const std::string& text, float size) {
    return GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(text, "", size, eng::Size(0.f, 0.f),
                                                                eng::TextHAlignment::Center,
                                                                eng::TextVAlignment::Center, false);
}

void playSound(const char* name) { GameSound::getShareGameSound()->fnPlaySoundEffect(name, 0); }

// Counts steps along columns and rows, not the straight line: from (0, 0) to (3, 2) it is 5, which
// delays the selection wave by 5 * 0.025 = 0.125 s.
int distanceOf(lumareef::Cell a, lumareef::Cell b) { return std::abs(a.column - b.column) + std::abs(a.row - b.row); }

// The key pictures take the colour, so the key's label and icon keep their own.
void tintKey(eng::ui::Button* key, const eng::Color3B& colour) {
    // A number whose button could not be created keeps a null key in m_vecSameValue, and the
    // refresh methods pass it on unchecked.
    if (key == nullptr) return;
    for (eng::Node* picture : {key->getRendererNormal(), key->getRendererClicked()})
        if (picture != nullptr) picture->setColor(colour);
}

// Takes no null key; fnBuildPad has already skipped those. Only the two pictures go transparent,
// so the icon added to the key still shows.
void hideKeyPictures(eng::ui::Button* key) {
    for (eng::Node* picture : {key->getRendererNormal(), key->getRendererClicked()})
        if (picture != nullptr) picture->setOpacity(0);
}

}  // namespace

// The pictures are later fetched from the cache by bare name, so the sheet has to be loaded before
// fnInit builds anything.
SudokuGamePlay::SudokuGamePlay() {
    GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist(kSheet, kSheetTexture);
}

// The nodes go first and the sheet after them, so no sprite of this screen outlives the frames it
// draws from.
SudokuGamePlay::~SudokuGamePlay() {
    fnDestroy();
    GameImageMgr::getShareGameImageMgr()->fnImageFileDestroyPlist(kSheet);
}

// The stage is cleared while m_pBoard is still set, because fnClearStage searches the board for
// the grid lines. The selection frame is a child of the board and leaves with it, so its pointer
// is only dropped. Calling this twice does no harm, since each pointer is tested and then nulled.
void SudokuGamePlay::fnDestroy() {
    fnClearStage();
    if (m_pBoard != nullptr) m_pBoard->removeFromParentAndCleanup(true);
    m_pBoard = nullptr;
    m_pSelectFrame = nullptr;
}

// An index outside the table gives black, whereas fnGetNumberColor falls back to its first entry.
eng::Color3B SudokuGamePlay::fnGetTileColor(int colour) {
    return colour >= 0 && size_t(colour) < kTileColours.size() ? kTileColours[size_t(colour)] : eng::Color3B(0, 0, 0);
}

eng::Color4B SudokuGamePlay::fnGetNumberColor(int colour) {
    const eng::Color3B c = colour >= 0 && size_t(colour) < kNumberColours.size() ? kNumberColours[size_t(colour)]
                                                                                 : kNumberColours[0];
    return eng::Color4B(c.r, c.g, c.b, 255);
}

// The board node is made only on the first call; a later call keeps it and just builds the stage
// again. The stage number set here is provisional, as fnStageCreate replaces it with the one from
// puzzleStageNumber.
void SudokuGamePlay::fnInit() {
    if (m_pBoard == nullptr) {
        const float s = GameMath::getShareGameMath()->fnScreenViewSizeScale();
        m_pBoard = eng::Node::create();
        m_pBoard->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pBoard->setPosition(GameMath::getShareGameMath()->fnDisPlaySizeToPos(getContentSize(), kBoardCentre));
        m_pBoard->setContentSize(eng::Size(kBoardSide * s, kBoardSide * s));
        addChild(m_pBoard, 1);
        if (eng::Scale9Sprite* frame = GameImageMgr::getShareGameImageMgr()->fnScale9SpriteCreateImgAtCash(
                "TopRound.png", kNineSliceRect, kNineSliceInsets, false)) {
            frame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            frame->setPosition(eng::Vec2(m_pBoard->getContentSize().width * 0.5f, m_pBoard->getContentSize().height * 0.5f));
            frame->setContentSize(m_pBoard->getContentSize());
            // Depth 100 puts the frame above the cells and grid lines, which are added at -1.
            m_pBoard->addChild(frame, 100);
        }
    }
    m_nStage = 1;
    fnStageCreate(false);
}

// Puts the board back to rest before a build: an action still running would go on changing it, and
// fnBuildGridLines multiplies its line lengths by the board's scale, which has to be 1 again.
void SudokuGamePlay::fnStateInit() {
    if (m_pBoard != nullptr) {
        m_pBoard->stopAllActions();
        m_pBoard->setScale(1.f);
        m_pBoard->setPosition(GameMath::getShareGameMath()->fnDisPlaySizeToPos(getContentSize(), kBoardCentre));
    }
    fnClearStage();
}

// Leaves m_pSelectFrame, m_bInputLock and m_nTutorialStep alone; fnStageCreate replaces the first
// and sets the second.
void SudokuGamePlay::fnClearStage() {
    if (m_pPad != nullptr) m_pPad->removeFromParentAndCleanup(true);
    m_pPad = nullptr;
    // The icons and keys are descendants of the pad just removed, so these pointers must be nulled
    // with it and not removed one by one.
    m_pMemoOn = m_pMemoOff = nullptr;
    m_pEraserKey = m_pMemoKey = nullptr;
    if (m_pTutorialHand != nullptr) m_pTutorialHand->removeFromParentAndCleanup(true);
    m_pTutorialHand = nullptr;
    for (tagSUDOKUTILEINFO& tile : m_vecTile)
        if (tile.image != nullptr) tile.image->removeFromParentAndCleanup(true);  // its labels go with it
    m_vecTile.clear();
    // The grid lines are the board's other pictures at the cells' depth.
    if (m_pBoard != nullptr) {
        // The lines are gathered first because removing a child changes the list that the loop is
        // walking. No pointers to them are kept, so the name given in fnBuildGridLines is the only
        // way to find them.
        std::vector<eng::Node*> lines;
        for (eng::Node* child : m_pBoard->getChildren())
            if (child->getName() == "line") lines.push_back(child);
        for (eng::Node* line : lines) line->removeFromParentAndCleanup(true);
    }
    m_vecSameValue.clear();
    // This also empties the undo records and the hint cells, which is why fnStageCreate copies the
    // hints before it resets.
    m_board = {};
    m_bMemoMode = m_bClearRunning = m_bCleared = m_bHighlightLock = false;
    m_nSelected = -1;
    m_Size = eng::Size(0.f, 0.f);
}

// The order of the steps matters: save the hints, reset, check the record, fill m_board, build the
// cells, then the pad and marks, put the hints back, refresh the keys and draw the lines. If the
// record is missing or unusable, the method stops early with an empty board and a hidden selection
// frame.
void SudokuGamePlay::fnStageCreate(bool restart) {
    std::vector<lumareef::Cell> savedHints;
    // Has to come before fnStateInit, which wipes m_board together with its hintCells.
    if (restart) savedHints = m_board.hintCells;
    fnStateInit();
    if (m_pBoard == nullptr) return;

    // The frame survives fnClearStage, so the old one is taken off here or each stage would add
    // another to the board.
    if (m_pSelectFrame != nullptr) m_pSelectFrame->removeFromParentAndCleanup(true);
    m_pSelectFrame = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("select.png", false);
    if (m_pSelectFrame != nullptr) {
        m_pSelectFrame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_pSelectFrame->setScale(GameMath::getShareGameMath()->fnScreenViewSizeScale());
        m_pSelectFrame->setVisible(false);
        m_pBoard->addChild(m_pSelectFrame, 100);
    }

    // A negative stage number is raised to 0, since converting it to unsigned would wrap it to a
    // huge value.
    m_nStage = unsigned(std::max(0, lumareef::puzzleStageNumber(eGAME_NAME_SUDOKU)));
    const tagSUDOKUMAPDATA* record = GameData::getShareGameData()->fnGetSudokuMapData(int(m_nStage));
    // A box side outside the supported limits is handled as if there were no record, so the code
    // below can rely on a valid size.
    if (record != nullptr && (record->m_nMapSize < sudoku::kSmallestBoxSide || record->m_nMapSize > sudoku::kLargestBoxSide)) {
        eng::log("### sudoku stage %d: box side %d cannot be laid out ###", record->m_nStage, record->m_nMapSize);
        record = nullptr;
    }
    if (fnStageRecordOrMissing(eGAME_NAME_SUDOKU, int(m_nStage), record) == nullptr) return;

    fnStageBuildPrologue(restart);
    m_Size = eng::Size(float(record->m_nMapSize), float(record->m_nMapSize));
    sudoku::BuiltBoard built = sudoku::boardOf(*record);
    if (built.skippedEntries > 0)
        eng::log("### sudoku stage %d: %d cell entries skipped ###", record->m_nStage, built.skippedEntries);
    m_board = std::move(built.board);
    // Reads m_board, so it follows the move above. It also gives m_vecTile its size and positions,
    // which the mark labels, the restored hints and the grid lines need.
    fnBuildCells(m_board);
    fnBuildPad();
    for (size_t index = 0; index < m_vecTile.size(); ++index)
        if (m_board.cells[index].kind == sudoku::Kind::Player) fnBuildMemoLabels(int(index));
    // The hints go back once the labels exist, as fnShowNumber writes into them, and before
    // fnKeyRefresh, so that the pad's used-up keys take them into account.
    if (restart)
        for (int index : sudoku::restoreHints(m_board, savedHints)) fnShowNumber(index);
    fnKeyRefresh();
    fnBuildGridLines();

    // Pad presses and cell taps are ignored from here until the first number lands and
    // fnStartActionFinish clears the lock.
    m_bInputLock = true;
    playSound("sound/sudoku/Sudoku_Start");
    if (m_nStage == 1 && m_nTutorialStep < sudoku::kTutorialSteps) fnTutorialInit();
}

// Makes one tile for each board cell at the same index. The other methods use a single index for
// both m_vecTile and m_board.cells, so neither may be reordered or resized alone.
void SudokuGamePlay::fnBuildCells(const sudoku::Board& board) {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    GameMath* math = GameMath::getShareGameMath();
    const float s = math->fnScreenViewSizeScale();
    m_vecTile.resize(board.cells.size());
    for (size_t index = 0; index < board.cells.size(); ++index) {
        const lumareef::Cell cell = board.cellAt(int(index));
        tagSUDOKUTILEINFO& tile = m_vecTile[index];
        // With s = 1.5, column 2 and row 1 give (4 + 2 * 60 * 1.5, 4 + 1 * 60 * 1.5) = (184, 94).
        // The position is set even for an absent cell, because fnBuildGridLines reads it from the
        // first row and column.
        tile.position = eng::Vec2(kCellInset + float(cell.column) * kCellSide * s, kCellInset + float(cell.row) * kCellSide * s);
        const sudoku::CellState& state = board.cells[index];
        // An absent cell keeps null nodes, so code that walks m_vecTile has to test image and
        // number before using them.
        if (!state.present) continue;
        tile.image = images->fnCreateImgAtCash("tile.png", false);
        if (tile.image == nullptr) continue;
        tile.image->setAnchorPoint(eng::Vec2(0.f, 0.f));
        tile.image->setPosition(tile.position);
        tile.image->setColor(fnGetTileColor(eSUDOKU_TILE_COLOR_NORMAL));
        tile.image->setScale(s);
        tile.number = makeLabel(std::to_string(state.answer), kNumberFont);
        if (tile.number != nullptr) {
            const eng::Size size = tile.image->getContentSize();
            tile.number->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            tile.number->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
            tile.number->setTextColor(fnGetNumberColor(eSUDOKU_FONT_COLOR_GIVEN));
            // As a child of the picture the label takes its scale and is placed in the picture's
            // own unscaled units.
            tile.image->addChild(tile.number);
            // The landing: each number drops in after its own short delay; the first to land opens input.
            tile.number->setScale(7.5f);
            tile.number->setOpacity(0);
            // The delay is 0 to 0.5 s and the drop lasts 0.3 + 0.1 + 0.1 = 0.5 s, the same as the
            // fade, so a number lands 0.5 to 1 s after its action starts.
            const float delay = float(math->fnRandom(0, 50)) * kLandDelayStep;
            tile.number->runAction(eng::Sequence::create(
                eng::DelayTime::create(delay),
                eng::Spawn::create(eng::FadeIn::create(0.5f),
                                   eng::Sequence::create(eng::EaseSineIn::create(eng::ScaleTo::create(0.3f, 0.5f)),
                                                         eng::ScaleTo::create(0.1f, 2.f), eng::ScaleTo::create(0.1f, 1.f))),
                eng::CallFunc::create([this] { fnStartActionFinish(); })));
            // Blanks the answer in a cell the player has to fill. The empty label still runs the
            // landing action and its callback, and fnShowNumber later writes the entry into it.
            if (state.kind == sudoku::Kind::Player) tile.number->setString("");
        }
        m_pBoard->addChild(tile.image, -1);
    }
}

// Makes the small marks 1 to N of one cell, all hidden, laid out as a grid of boxSide by boxSide
// inside the picture.
void SudokuGamePlay::fnBuildMemoLabels(int index) {
    tagSUDOKUTILEINFO& tile = m_vecTile[size_t(index)];
    if (tile.image == nullptr) return;
    const int n = m_board.boxSide;
    const eng::Size size = tile.image->getContentSize();
    for (int v = 1; v <= m_board.side; ++v) {
        eng::Label* mark = makeLabel(std::to_string(v), kMemoFont);
        // A failed label is stored as null and not skipped, because fnShowMarks takes the position
        // v - 1 in this list as the bit of mark v.
        tile.memo.push_back(mark);
        if (mark == nullptr) continue;
        // 1 sits bottom-left, N top-right.
        const int c = (v - 1) % n, r = (v - 1) / n;
        // With n = 3, mark 6 has c = 5 % 3 = 2 and r = 5 / 3 = 1, so its centre is at 2.5/3 of the
        // width and 1.5/3 of the height: right column, middle row.
        mark->setPosition(eng::Vec2((float(c) + 0.5f) * size.width / float(n), (float(r) + 0.5f) * size.height / float(n)));
        const float height = mark->getContentSize().height;
        // Scales the mark to one n-th of the picture's height: for a picture 60 high and n = 3, a
        // label 25 high gets 20 / 25 = 0.8. The test avoids dividing by zero for a label with no
        // height.
        if (height > 0.f) mark->setScale(size.height / float(n) / height);
        mark->setTextColor(fnGetNumberColor(eSUDOKU_FONT_COLOR_GIVEN));
        mark->setVisible(false);
        tile.image->addChild(mark);
    }
}

// Lays the keys out row by row: numbers from the first slot, the eraser and pencil in the last two
// slots of the last row, and transparent fillers between them. It needs m_board.side, and it fills
// m_vecSameValue for the refresh methods.
void SudokuGamePlay::fnBuildPad() {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    const float s = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    const int side = m_board.side;
    // Rounds up the slots for the numbers plus two keys: side 9 gives (9 + 2 + 5) / 6 = 2 rows and
    // side 4 gives 11 / 6 = 1. The two extra slots keep the numbers clear of the eraser and
    // pencil.
    const int rows = (side + 2 + kPadColumns - 1) / kPadColumns;
    m_pPad = images->fnScale9SpriteCreateImgAtCash("bottom_number_bg.png", kNineSliceRect, kNineSliceInsets, false);
    // Without a background there are no keys; m_vecSameValue stays empty, so the refresh loops do
    // nothing and getPadKey returns null for numbers.
    if (m_pPad == nullptr) return;
    m_pPad->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    // The pad is anchored at its top centre and the board's origin is its lower edge, so the
    // negative y hangs the pad below the board.
    m_pPad->setPosition(eng::Vec2(m_pBoard->getContentSize().width * 0.5f, -kPadGap));
    // The scale applies to the whole pad, so the key sizes and positions below stay in plain
    // design units.
    m_pPad->setScale(s);
    m_pPad->setContentSize(eng::Size(kPadWidth, float(rows) * kPadRowHeight));
    m_pBoard->addChild(m_pPad);
    const float padHeight = m_pPad->getContentSize().height;

    // Records are sized and numbered before the keys are made, so a number whose key fails still
    // has its value at index value - 1.
    m_vecSameValue.resize(size_t(side));
    for (int v = 1; v <= side; ++v) m_vecSameValue[size_t(v - 1)].value = v;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kPadColumns; ++c) {
            eng::ui::Button* key = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
                "bottom_number.png", "bottom_number.png", "", eng::ui::Widget::TextureResType::PLIST, true, false);
            if (key == nullptr) continue;
            key->setContentSize(eng::Size(kKeySide, kKeySide));
            key->setAnchorPoint(eng::Vec2(0.f, 1.f));
            // Keys hang from their top-left corner. With two rows the pad is 208 high: the rows
            // start at 208 - 16 = 192 and 192 - 94 = 98, and the lower keys end 16 above the
            // bottom edge.
            key->setPosition(eng::Vec2(kKeyLeft + float(c) * (kKeySide + kKeyGapX), padHeight - kKeyTop - float(r) * (kKeySide + kKeyGapY)));
            tintKey(key, fnGetTileColor(eSUDOKU_TILE_COLOR_PAD));
            m_pPad->addChild(key);
            const eng::Vec2 centre(kKeySide * 0.5f, kKeySide * 0.5f);
            const bool lastRow = r == rows - 1;
            const int k = r * kPadColumns + c;
            auto handler = [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { fnSudokuPadBtn(sender, type); };
            // Tested before the number branch. For side 9 the last row holds 7, 8, 9, a filler,
            // the eraser and the pencil.
            if (lastRow && c >= kPadColumns - 2) {
                const bool eraser = c == kPadColumns - 2;
                key->setTag(eraser ? sudoku::kEraserKey : sudoku::kMemoKey);
                hideKeyPictures(key);
                key->addTouchEventListener(handler);
                for (const char* name : eraser ? std::vector<const char*>{"eraser.png"}
                                                : std::vector<const char*>{"pencil_off.png", "pencil_on.png"}) {
                    eng::Sprite* icon = images->fnCreateImgAtCash(name, false);
                    if (icon == nullptr) continue;
                    icon->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                    icon->setPosition(centre);
                    // The icon is fitted to 80% of the key, 65.6 units, whatever its own width:
                    // one 164 wide is scaled by 0.4.
                    if (icon->getContentSize().width > 0.f) icon->setScale(kKeySide * 0.8f / icon->getContentSize().width);
                    key->addChild(icon);
                    // Both pencil icons lie on the same spot, and fnKeyRefresh shows one at a
                    // time. The std::string makes this a comparison of text and not of addresses.
                    if (std::string(name) == "pencil_off.png") m_pMemoOff = icon;
                    if (std::string(name) == "pencil_on.png") {
                        m_pMemoOn = icon;
                        icon->setVisible(false);
                    }
                }
                (eraser ? m_pEraserKey : m_pMemoKey) = key;
            } else if (k < side) {
                // The tag carries the number itself, as slots count from 0 and values from 1;
                // fnSudokuPadBtn reads nothing else from the key.
                key->setTag(k + 1);
                key->addTouchEventListener(handler);
                tagSUDOKUSAMETILEVALUE& record = m_vecSameValue[size_t(k)];
                record.key = key;
                record.label = makeLabel(std::to_string(k + 1), kKeyFont);
                if (record.label != nullptr) {
                    record.label->setPosition(centre);
                    record.label->setTextColor(fnGetNumberColor(eSUDOKU_FONT_COLOR_PAD));
                    key->addChild(record.label);
                }
            } else {
                // A filler gets no listener, so touching it has no effect on the puzzle.
                key->setOpacity(0);  // an empty slot
            }
        }
    }
}

void SudokuGamePlay::fnBuildGridLines() {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    const eng::Size board = m_pBoard->getContentSize();
    const float scale = m_pBoard->getScale();
    const int n = m_board.boxSide;
    auto line = [&](eng::Vec2 at, bool horizontal, int index) {
        eng::Sprite* dot = images->fnCreateImgAtCash("dot.png", false);
        if (dot == nullptr) return;
        const bool boxEdge = index % n == 0;
        const float thickness = boxEdge ? kBoxLineThickness : kLineThickness;
        dot->setName("line");
        // The line is centred on the cell boundary across its thickness and grows from its start
        // along its length.
        dot->setAnchorPoint(horizontal ? eng::Vec2(0.f, 0.5f) : eng::Vec2(0.5f, 0.f));
        dot->setPosition(at);
        dot->setContentSize(horizontal ? eng::Size((board.width - 5.f) * scale, thickness)
                                       : eng::Size(thickness, (board.height - 7.f) * scale));
        dot->setColor(boxEdge ? kBoxLineColour : kLineColour);
        m_pBoard->addChild(dot, -1);
    };
    for (int row = 1; row < m_board.side; ++row) line(m_vecTile[size_t(m_board.indexOf({0, row}))].position, true, row);
    for (int column = 1; column < m_board.side; ++column)
        line(m_vecTile[size_t(m_board.indexOf({column, 0}))].position, false, column);
}

const tagSUDOKUTILEINFO* SudokuGamePlay::fnFindTIleInfoAtMapPos(lumareef::Cell cell) const {
    // The size comparison also covers the time when tiles and board do not match, so the index
    // below is valid for both.
    if (!m_board.onBoard(cell) || m_vecTile.size() != m_board.cells.size()) return nullptr;
    return &m_vecTile[size_t(m_board.indexOf(cell))];
}

// The two special keys are matched first; other values must lie in 1 to N, and the test for less
// than 1 comes before the cast that would turn a negative into a large size.
eng::ui::Button* SudokuGamePlay::getPadKey(int value) const {
    if (value == sudoku::kEraserKey) return m_pEraserKey;
    if (value == sudoku::kMemoKey) return m_pMemoKey;
    if (value < 1 || size_t(value) > m_vecSameValue.size()) return nullptr;
    return m_vecSameValue[size_t(value - 1)].key;
}

// Works in the board's own space, where the pictures' bounding boxes are given, so the board's
// position and scale are accounted for. Absent cells have no picture and cannot be hit; a miss
// gives -1.
int SudokuGamePlay::fnIndexAtTouch(eng::Touch* touch) const {
    if (touch == nullptr || m_pBoard == nullptr) return -1;
    const eng::Vec2 local = m_pBoard->convertToNodeSpace(touch->getLocation());
    for (size_t index = 0; index < m_vecTile.size(); ++index)
        if (m_vecTile[index].image != nullptr && m_vecTile[index].image->getBoundingBox().containsPoint(local))
            return int(index);
    return -1;
}

const tagSUDOKUTILEINFO* SudokuGamePlay::fnFindTileInfoAtTouch(eng::Touch* touch) const {
    const int index = fnIndexAtTouch(touch);
    return index < 0 ? nullptr : &m_vecTile[size_t(index)];
}

// Refuses a touch only while the clear is running with input unlocked. A claimed touch may still
// do nothing, because onTouchEnded applies the stricter checks.
bool SudokuGamePlay::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) {
    return m_bInputLock || !m_bClearRunning;
}

void SudokuGamePlay::onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}

// Selects the touched cell: clears the old highlight, sends out the tint wave, moves the frame and
// stores the index that the pad will act on.
void SudokuGamePlay::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (m_bInputLock || m_bClearRunning || m_bCleared || m_bHighlightLock) return;
    const int index = fnIndexAtTouch(touch);
    if (index < 0) return;
    const lumareef::Cell cell = m_board.cellAt(index);
    // From step 1 on, only the cell named by the step can be selected, and a step that names none
    // accepts no cell. Step 0 does not restrict the choice.
    if (fnTutorialRunning() && m_nTutorialStep >= 1) {
        const std::optional<lumareef::Cell>& accepted = sudoku::tutorialStep(m_nTutorialStep).acceptsCell;
        if (!accepted || *accepted != cell) return;
    }

    for (tagSUDOKUTILEINFO& tile : m_vecTile)
        if (tile.image != nullptr) tile.image->setColor(fnGetTileColor(eSUDOKU_TILE_COLOR_NORMAL));
    if (m_pSelectFrame != nullptr) {
        m_pSelectFrame->stopAllActions();
        m_pSelectFrame->setVisible(false);
        m_pSelectFrame->setOpacity(0);
    }

    // The wave spreads from the selected cell by steps of distance.
    float longest = kTint;
    auto tint = [&](int other, int colour) {
        eng::Sprite* image = m_vecTile[size_t(other)].image;
        if (image == nullptr) return;
        const float delay = kWaveStep * float(distanceOf(cell, m_board.cellAt(other)));
        // A cell can be tinted more than once, and each call replaces the one before. The order is
        // therefore peers, same value, selected cell, with the strongest highlight last.
        image->stopAllActions();
        image->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                               eng::TintTo::create(kTint, fnGetTileColor(colour))));
        longest = std::max(longest, delay + kTint);
    };
    for (int peer : m_board.peers[size_t(index)]) tint(peer, eSUDOKU_TILE_COLOR_LINE);
    const int value = sudoku::valueOf(m_board.cells[size_t(index)]);
    // An empty cell has no value from 1 to N, so it lights up only its peers and itself.
    if (value >= 1 && value <= m_board.side)
        for (int same : m_board.records[size_t(value - 1)]) tint(same, eSUDOKU_TILE_COLOR_SAME);
    tint(index, eSUDOKU_TILE_COLOR_SELECT);

    if (m_pSelectFrame != nullptr) {
        const tagSUDOKUTILEINFO& tile = m_vecTile[size_t(index)];
        const float s = GameMath::getShareGameMath()->fnScreenViewSizeScale();
        // The picture cannot be null here, because fnIndexAtTouch only returns cells that have
        // one.
        const eng::Size size = tile.image->getContentSize();
        m_pSelectFrame->setVisible(true);
        m_pSelectFrame->setOpacity(0);
        // The tile position is already in board units while the picture's size is unscaled, so
        // only the half size is multiplied by s.
        m_pSelectFrame->setPosition(tile.position + eng::Vec2(size.width * 0.5f * s, size.height * 0.5f * s));
        m_pSelectFrame->runAction(eng::FadeIn::create(kFrameFade));
    }
    m_nSelected = index;
    playSound("sound/sudoku/Bulb");

    // Further taps wait until the last tint ends: a cell 16 steps away starts after 0.4 s and
    // finishes at 0.7 s.
    m_bHighlightLock = true;
    runAction(eng::Sequence::create(eng::DelayTime::create(longest), eng::CallFunc::create([this] { fnTouchLockInit(); })));
    if (fnTutorialRunning()) fnTutorialSetting();
}

void SudokuGamePlay::fnTouchLockInit() { m_bHighlightLock = false; }

// Runs once for every number that lands, but only the first finds the lock set, so the tutorial is
// started by that one alone.
void SudokuGamePlay::fnStartActionFinish() {
    for (tagSUDOKUTILEINFO& tile : m_vecTile)
        if (tile.number != nullptr) tile.number->setGlobalZOrder(0.f);
    // Has to be read before the next line clears the lock.
    const bool firstLanding = m_bInputLock;
    m_bInputLock = false;
    if (firstLanding && m_nStage == 1 && m_nTutorialStep == 0) fnTutorialSetting();
}

// Turns a released key into a board change. The pencil key only switches the mode; other keys go
// through fnTileInfoChange for the selected cell, followed by the error check and the undo button.
void SudokuGamePlay::fnSudokuPadBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (event != eng::ui::Widget::TouchEventType::ENDED || m_bInputLock || m_bCleared) return;
    auto* key = dynamic_cast<eng::ui::Button*>(sender);
    if (key == nullptr) return;
    const int value = key->getTag();
    const bool tutorial = fnTutorialRunning();
    if (tutorial) {
        // The tutorial accepts just the key its current step asks for.
        if (value != sudoku::tutorialStep(m_nTutorialStep).acceptsKey) return;
    } else if (value == sudoku::kMemoKey) {
        m_bMemoMode = !m_bMemoMode;
        playSound("sound/sudoku/Memo");
        fnKeyRefresh();
        return;
    }
    // Only a tutorial press gets here with the pencil key; it changes neither the mode nor the
    // board.
    if (value == sudoku::kMemoKey) return;
    // The used-up test applies to entries; pencil marks skip it.
    if (!m_bMemoMode && sudoku::keyUsedUp(m_board, value)) return;
    fnTileInfoChange(m_nSelected, value, m_bMemoMode, false);
    // An entry or an erase can change whether other cells are in error, so the whole board is
    // checked and not just the changed cell.
    fnErorTileReCheck();
    GameUIMgr::getShareGameUIMgr()->fnUndoBtnOnOff(!m_board.undo.empty());
    if (tutorial) fnTutorialSetting();
}

// The rules change m_board first and report what happened; the display then follows that report.
// The keys are refreshed last, from the final board and mode.
void SudokuGamePlay::fnTileInfoChange(int index, int key, bool memo, bool fromUndo) {
    m_bMemoMode = memo;
    const Change change = sudoku::press(m_board, index, key, memo, fromUndo);
    fnShowChange(index, change);
    if (change.what == Change::What::Enter && change.solved) fnWin(index);
    fnKeyRefresh();
}

// Only shows a change already made in m_board, so it must run after press or undoLast.
void SudokuGamePlay::fnShowChange(int index, const Change& change) {
    switch (change.what) {
        case Change::What::None:
            return;
        case Change::What::Mark:
            playSound("sound/sudoku/Memo");
            fnShowMarks(index);
            return;
        case Change::What::Same:
            playSound("sound/sudoku/Memo");
            return;
        case Change::What::Erase:
            playSound("sound/sudoku/Memo");
            fnTintCells(change.leftRecord, eSUDOKU_TILE_COLOR_NORMAL);
            fnShowNumber(index);
            playSound("sound/sudoku/Eraser");
            return;
        case Change::What::Enter:
            playSound("sound/sudoku/Memo");
            // The old number's cells are cleared before the new number's are lit, so a cell in
            // both lists ends up highlighted.
            fnTintCells(change.leftRecord, eSUDOKU_TILE_COLOR_NORMAL);
            fnTintCells(change.joinedRecord, eSUDOKU_TILE_COLOR_SAME);
            fnShowNumber(index);
            playSound("sound/sudoku/Bulb");
            fnShowMarks(index);
            // The entry also hid marks in these peers, so their labels have to be redrawn too.
            for (int peer : change.marksHidden) fnShowMarks(peer);
            return;
    }
}

void SudokuGamePlay::fnTintCells(const std::vector<int>& cells, int colour) {
    for (int index : cells)
        if (eng::Sprite* image = m_vecTile[size_t(index)].image) image->setColor(fnGetTileColor(colour));
}

// Writes the cell's current value and colour from m_board; the value 0 shows as blank. A player's
// 5 in error takes the error colour, while a given or a hint ignores the error flag.
void SudokuGamePlay::fnShowNumber(int index) {
    eng::Label* label = m_vecTile[size_t(index)].number;
    if (label == nullptr) return;
    const sudoku::CellState& cell = m_board.cells[size_t(index)];
    const int value = sudoku::valueOf(cell);
    label->setString(value == 0 ? "" : std::to_string(value));
    int colour = eSUDOKU_FONT_COLOR_GIVEN;
    if (cell.kind == sudoku::Kind::Hint) colour = eSUDOKU_FONT_COLOR_HINT;
    if (cell.kind == sudoku::Kind::Player && value != 0)
        colour = cell.error ? eSUDOKU_FONT_COLOR_ERROR : eSUDOKU_FONT_COLOR_INPUT;
    label->setTextColor(fnGetNumberColor(colour));
}

void SudokuGamePlay::fnShowMarks(int index) {
    const tagSUDOKUTILEINFO& tile = m_vecTile[size_t(index)];
    const sudoku::CellState& cell = m_board.cells[size_t(index)];
    for (size_t v = 0; v < tile.memo.size(); ++v) {
        eng::Label* mark = tile.memo[v];
        if (mark == nullptr) continue;
        // Bit v stands for mark v + 1: marks of binary 10010 show 2 and 5. A bit also set in
        // markErrors turns that mark to the error colour.
        const uint32_t bit = uint32_t(1) << v;
        mark->setVisible((cell.marks & bit) != 0);
        mark->setTextColor(fnGetNumberColor((cell.markErrors & bit) != 0 ? eSUDOKU_FONT_COLOR_ERROR : eSUDOKU_FONT_COLOR_INPUT));
    }
}

void SudokuGamePlay::fnErorTileReCheck() {
    sudoku::recheckErrors(m_board);
    for (size_t index = 0; index < m_board.cells.size(); ++index) {
        const sudoku::CellState& cell = m_board.cells[index];
        // Only a player's entry changes colour with the error flag, so the other cells need no
        // redraw.
        if (cell.present && cell.kind == sudoku::Kind::Player && cell.entered != 0) fnShowNumber(int(index));
    }
}

// Makes the pad match the mode and the board; call it after either changes. Entry mode shows each
// number by whether it is used up, while pencil mode gives all number keys one colour.
void SudokuGamePlay::fnKeyRefresh() {
    if (!m_bMemoMode) {
        fnKeyRefreshOutsideMemo();
        if (m_pMemoOn != nullptr) m_pMemoOn->setVisible(false);
        if (m_pMemoOff != nullptr) m_pMemoOff->setVisible(true);
        return;
    }
    if (m_pMemoOn != nullptr) m_pMemoOn->setVisible(true);
    if (m_pMemoOff != nullptr) m_pMemoOff->setVisible(false);
    for (const tagSUDOKUSAMETILEVALUE& record : m_vecSameValue) {
        tintKey(record.key, fnGetTileColor(eSUDOKU_TILE_COLOR_MEMO));
        if (record.label != nullptr) record.label->setTextColor(fnGetNumberColor(eSUDOKU_FONT_COLOR_MEMO_PAD));
    }
}

void SudokuGamePlay::fnKeyRefreshOutsideMemo() {
    for (const tagSUDOKUSAMETILEVALUE& record : m_vecSameValue) {
        const bool usedUp = sudoku::keyUsedUp(m_board, record.value);
        if (record.key != nullptr) {
            record.key->setVisible(!usedUp);
            // Also takes off the pencil-mode tint when the player returns to entering numbers.
            if (!usedUp) tintKey(record.key, fnGetTileColor(eSUDOKU_TILE_COLOR_PAD));
        }
        if (record.label != nullptr)
            record.label->setTextColor(fnGetNumberColor(usedUp ? eSUDOKU_FONT_COLOR_USED : eSUDOKU_FONT_COLOR_PAD));
    }
}

// Steps back one change. undoLast both restores m_board and describes the result as a Change, so
// fnShowChange can draw it like a normal press; with nothing to undo, the screen is left
// untouched.
void SudokuGamePlay::fnUndo() {
    if (m_bCleared) return;  // a cleared board stays as it was solved
    const std::optional<sudoku::Undone> undone = sudoku::undoLast(m_board);
    if (!undone) return;
    // Undo leaves pencil mode, and fnKeyRefresh below updates the pad to show it.
    m_bMemoMode = false;
    fnShowChange(undone->cell, undone->change);
    // Taking back a change can put a number in again, so an undo can also be the step that
    // completes the board.
    if (undone->change.what == Change::What::Enter && undone->change.solved) fnWin(undone->cell);
    fnKeyRefresh();
    // Comes after fnShowChange, which may have lit the cells of a number; with the selection
    // dropped, no highlight should remain.
    for (tagSUDOKUTILEINFO& tile : m_vecTile)
        if (tile.image != nullptr) tile.image->setColor(fnGetTileColor(eSUDOKU_TILE_COLOR_NORMAL));
    if (m_pSelectFrame != nullptr) m_pSelectFrame->setVisible(false);
    m_nSelected = -1;
    GameUIMgr::getShareGameUIMgr()->fnUndoBtnOnOff(!m_board.undo.empty());
}
