// The tour of the puzzle kinds: the way into each kind through the menus, its counts and their report.
#include "soak/soak_tour.h"

#include <sstream>

#include "aquarium/panel/game_aquarium_ui.h"
#include "base/puzzle_kind_table.h"
#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "data/records/puzzle_records.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "engine/ui/list_view.h"
#include "play/game_popup_puzzle_list.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"
#include "soak/touch_points.h"

namespace soak {

namespace {

// Frames between the tour's acts: a popup's opening, a list's scroll and a pressed look settle in them.
constexpr long kPace = 15;
// A kind the tour cannot reach for this long is left for the next; the run's check then names it if no later
// session gets in either.
constexpr long kGiveUpFrames = 2400;
constexpr float kScrollReach = 180.f;  // design points a scrolling drag moves the list
constexpr int kScrollMoves = 10;
constexpr eng::Vec2 kOpenWater{360.f, 760.f};

size_t kindCount() { return lumareef::puzzleKindTable().size(); }

GamePopupMgr* popups() { return GamePopupMgr::sm_pGamePopupMgr; }

SoakEvent tapAt(eng::Vec2 at) {
    SoakEvent e;
    e.kind = SoakEvent::Kind::Tap;
    e.from = at;
    return e;
}

SoakEvent backKey() {
    SoakEvent e;
    e.kind = SoakEvent::Kind::Back;
    return e;
}

std::optional<SoakEvent> tapOn(const eng::ui::Widget* widget) {
    const std::optional<eng::Vec2> at = widgetTouchPoint(widget);
    if (!at) return std::nullopt;
    return tapAt(*at);
}

// A screen change under way: the curtain brings the next state by itself.
bool changing() {
    const GameBase* hub = GameBase::sm_pGameBase;
    return hub == nullptr || hub->getViewChangeTargetState() != eGAME_STATE_START;
}

}  // namespace

// The way there and back (the panel, the list, the curtains, a guide to send off) takes about 500 frames.
const long kTourSessionFrames = long(lumareef::puzzleKindTable().size()) * (kTourPlayFrames + 500);

TourCounts::TourCounts() : entered(kindCount(), 0), played(kindCount(), 0) {}

std::string describeTourCounts(const TourCounts& counts) {
    std::string out;
    for (size_t i = 0; i < counts.entered.size(); ++i)
        out += (i == 0 ? "" : ",") + std::to_string(counts.entered[i]) + "/" + std::to_string(counts.played[i]);
    return out;
}

std::optional<TourCounts> parseTourCounts(const std::string& text) {
    TourCounts counts;
    std::istringstream in(text);
    std::string item;
    size_t i = 0;
    for (; std::getline(in, item, ','); ++i) {
        const size_t slash = item.find('/');
        if (i >= kindCount() || slash == std::string::npos) return std::nullopt;
        try {
            size_t used = 0;
            counts.entered[i] = std::stoi(item.substr(0, slash), &used);
            if (used != slash) return std::nullopt;
            counts.played[i] = std::stoi(item.substr(slash + 1), &used);
            if (used != item.size() - slash - 1) return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    if (i != kindCount()) return std::nullopt;
    return counts;
}

void addTourCounts(TourCounts& into, const TourCounts& from) {
    for (size_t i = 0; i < into.entered.size() && i < from.entered.size(); ++i) {
        into.entered[i] += from.entered[i];
        into.played[i] += from.played[i];
    }
}

std::string tourKindName(size_t index) {
    const lumareef::PuzzleKindEntry& kind = *lumareef::puzzleKindTable()[index];
    return std::string(kind.screenType) + " (\"" + kind.analyticsName + "\", state " +
           std::to_string(int(kind.state)) + ")";
}

std::string tourCountsText(const TourCounts& counts) {
    std::string out;
    for (size_t i = 0; i < counts.entered.size(); ++i)
        out += "soak: tour " + tourKindName(i) + ": entered " + std::to_string(counts.entered[i]) + ", played " +
               std::to_string(counts.played[i]) + "\n";
    return out;
}

std::string kindsNeverEntered(const TourCounts& counts) {
    std::string out;
    for (size_t i = 0; i < counts.entered.size(); ++i)
        if (counts.entered[i] == 0) out += "the kind tour never entered " + tourKindName(i) + "\n";
    return out;
}

KindTour::KindTour(int first, long playFrames)
    : target_(first >= 0 ? first % int(kindCount()) : 0), playFrames_(playFrames) {}

void KindTour::moveOn(long frame) {
    target_ = (target_ + 1) % int(kindCount());
    progressAt_ = frame;
    playedFrames_ = 0;
}

void KindTour::observe(long frame) {
    const int state = GameSession::gameState();
    const int targetState = int(lumareef::puzzleKindTable()[size_t(target_)]->state);
    if (state != lastState_) {
        if (lumareef::isPuzzleState(state)) ++counts_.entered[size_t(state - lumareef::kFirstPuzzleState)];
        if (state == targetState) progressAt_ = frame;
        lastState_ = state;
    }
    // The random play may leave the kind early by its own way home: the tour comes back until the kind has had
    // its frames.
    if (state == targetState) {
        progressAt_ = frame;
        if (++playedFrames_ >= playFrames_) moveOn(frame);
    } else if (frame - progressAt_ >= kGiveUpFrames) {
        moveOn(frame);
    }
}

void KindTour::applied() {
    const int state = GameSession::gameState();
    if (lumareef::isPuzzleState(state) && !drives()) ++counts_.played[size_t(state - lumareef::kFirstPuzzleState)];
}

bool KindTour::drives() const {
    const int state = GameSession::gameState();
    if (state == eGAME_STATE_AQUARIUM || state == eGAME_STATE_VIEW_CHANGE) return true;
    return lumareef::isPuzzleState(state) && state != int(lumareef::puzzleKindTable()[size_t(target_)]->state);
}

std::optional<SoakEvent> KindTour::next(const GameSession& session, long frame) {
    if (session.paused()) {
        SoakEvent resume;
        resume.kind = SoakEvent::Kind::Resume;
        return resume;
    }
    GamePopupMgr* manager = popups();
    if (frame < nextActAt_ || manager == nullptr || manager->getLevelUpLock() || changing()) return std::nullopt;
    nextActAt_ = frame + kPace;
    const ePOPUP_NUMBER top = manager->fnGetTopPopupNumber();
    if (lumareef::isPuzzleState(GameSession::gameState())) {
        // Leaving a kind played long enough: the back key asks whether to go home, and the player says yes.
        // A yes that does not take (a popup left open beneath the question) gives way to the back key, which
        // closes them one by one.
        waits_ = top == ePOPUP_NUMBER_GO_HOME ? waits_ + 1 : 0;
        if (top == ePOPUP_NUMBER_GO_HOME && waits_ % 4 != 0)
            if (const GamePopupBase* question = manager->fnGetPopup(top))
                if (std::optional<SoakEvent> yes = tapOn(question->getRightHalfBtn())) return yes;
        return backKey();
    }
    return inAquarium();
}

std::optional<SoakEvent> KindTour::inAquarium() {
    GamePopupMgr* manager = popups();
    const ePOPUP_NUMBER top = manager->fnGetTopPopupNumber();
    if (top == ePOPUP_NUMBER_NONE) {
        waits_ = 0;
        // A guide walking over the aquarium holds the panel's buttons until a touch on the water sends it off.
        const GameGuideMgr* guide = GameGuideMgr::sm_pGameGuideMgr;
        if (guide != nullptr && guide->m_eGuideKind != eGUIDE_KIND_NONE && guide->m_eGuideKind != eGUIDE_KIND_PLAY)
            return tapAt(kOpenWater);
        const GameUIMgr* ui = GameUIMgr::sm_pGameUIMgr;
        const GameAquariumUI* panel = ui != nullptr ? ui->getGameAquariumUI() : nullptr;
        return panel != nullptr ? tapOn(panel->getGameBtn()) : std::nullopt;
    }
    if (top == ePOPUP_NUMBER_PUZZLE_LIST) {
        waits_ = 0;
        return inPuzzleList();
    }
    const GamePopupBase* popup = manager->fnGetPopup(top);
    ++waits_;
    // A locked kind: opened with coins from the purse.
    if (top == ePOPUP_NUMBER_LOCK_PUZZLE_GAME && popup != nullptr && waits_ <= 4)
        if (std::optional<SoakEvent> pay = tapOn(popup->getLeftHalfBtn())) return pay;
    // Anything else in the way (the day's popups, a level-up, a notice) is closed: the back key, or now and then
    // the popup's own close or OK button, for one that keeps the key.
    if (popup != nullptr && waits_ % 3 == 0)
        for (const eng::ui::Widget* button : {popup->getCloseBtn(), popup->getOKBtn()})
            if (std::optional<SoakEvent> close = tapOn(button)) return close;
    return backKey();
}

std::optional<SoakEvent> KindTour::inPuzzleList() {
    const auto* list = dynamic_cast<const GamePopupPuzzleList*>(popups()->fnGetPopup(ePOPUP_NUMBER_PUZZLE_LIST));
    if (list == nullptr) return std::nullopt;
    const eGAME_NAME kind = lumareef::puzzleKindTable()[size_t(target_)]->kind;
    const eng::ui::Button* cell = nullptr;
    for (const GamePopupPuzzleListItem* row : list->getRows())
        for (const tagPUZZLEITEMUI* item : row->getCells())
            if (item->pInfo != nullptr && item->pInfo->eIndex == kind) cell = item->Btn;
    if (cell == nullptr) return std::nullopt;
    if (std::optional<SoakEvent> tap = tapOn(cell)) return tap;
    // Out of the list's window: a drag along the list brings it in.
    const eng::ui::ListView* view = list->getListView();
    if (view == nullptr) return std::nullopt;
    const eng::Rect box = worldBox(view);
    const eng::Vec2 low = GameSession::worldToDesign({box.getMinX(), box.getMinY()});
    const eng::Vec2 high = GameSession::worldToDesign({box.getMaxX(), box.getMaxY()});
    const eng::Rect cellBox = worldBox(cell);
    const float cellY = GameSession::worldToDesign({cellBox.getMidX(), cellBox.getMidY()}).y;
    const eng::Vec2 middle = quarters({(low.x + high.x) / 2.f, (low.y + high.y) / 2.f});
    // Below the window the list moves up under the finger, above it down.
    const float by = cellY < (low.y + high.y) / 2.f ? kScrollReach : -kScrollReach;
    SoakEvent drag;
    drag.kind = SoakEvent::Kind::Drag;
    drag.from = quarters({middle.x, middle.y - by / 2.f});
    drag.to = quarters({middle.x, middle.y + by / 2.f});
    drag.moves = kScrollMoves;
    return drag;
}

}  // namespace soak
