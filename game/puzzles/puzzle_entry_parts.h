// Shared pieces of the kinds' table rows (<kind>_entry.cpp): the hub slot of a screen and the calls the hub
// forwards to it, each told to the hub's puzzle-call observer as "Class::method(arguments)".
#pragma once

#include <string>
#include <string_view>

#include "core/game_base.h"
#include "base/puzzle_kind_table.h"
#include "engine/node.h"
#include "play/game_play_base.h"

namespace lumareef::entry {

template <class S>
S& as(eng::Node& node) {
    return static_cast<S&>(node);
}
template <class S>
const S& as(const eng::Node& node) {
    return static_cast<const S&>(node);
}

// Tells the hub's observer which call went to the screen.
inline void called(const eng::Node& screen, std::string_view call) {
    const GameBase* hub = GameBase::sm_pGameBase;
    if (hub != nullptr && hub->hasPuzzleCallObserver())
        hub->fnNotePuzzleCall(std::string(screen.typeName()) + "::" + std::string(call));
}

inline std::string priceCall(std::string_view method, int price) {
    return std::string(method) + "(" + std::to_string(price) + ")";
}

// --- the screen's slot on the hub, through the hub's getter and setter of that screen ---

template <class S, S* (GameBase::*Get)() const, void (GameBase::*Set)(S*)>
struct Slot {
    static eng::Node* running(const GameBase& hub) { return (hub.*Get)(); }
    static void enter(GameBase& hub) {
        if ((hub.*Get)() != nullptr) return;
        S* screen = new S();  // autoreleased by its base; the hub's child link keeps it
        (hub.*Set)(screen);
        screen->fnInit();
        hub.addChild(screen, GameBase::kPuzzleScreenZOrder);
    }
    static void leave(GameBase& hub) {
        S* screen = (hub.*Get)();
        if (screen == nullptr) return;
        screen->removeFromParentAndCleanup(true);
        (hub.*Set)(nullptr);
    }
};

template <class S>
void tick(eng::Node& s, float dt) {
    as<S>(s).fnTick(dt);
}

// --- stage builds ---

template <class S>
void stageCreateNext(eng::Node& s) {
    as<S>(s).fnStageCreate(false);
    called(s, "fnStageCreate(false)");
}
template <class S>
void stageCreateAgain(eng::Node& s) {
    as<S>(s).fnStageCreate(true);
    called(s, "fnStageCreate(true)");
}
template <class S>
void stateCreateNext(eng::Node& s) {
    as<S>(s).fnStateCreate(false);
    called(s, "fnStateCreate(false)");
}
template <class S>
void stateCreateAgain(eng::Node& s) {
    as<S>(s).fnStateCreate(true);
    called(s, "fnStateCreate(true)");
}
template <class S>
void createStage(eng::Node& s) {
    as<S>(s).fnCreateStage();
    called(s, "fnCreateStage()");
}
template <class S>
void resetMap(eng::Node& s) {
    as<S>(s).fnResetMap(true);
    called(s, "fnResetMap(true)");
}

// --- undo and hints ---

template <class S>
void undo(eng::Node& s) {
    as<S>(s).fnUndo();
    called(s, "fnUndo()");
}
template <class S>
void hint(eng::Node& s, int price) {
    as<S>(s).fnHint(price);
    called(s, priceCall("fnHint", price));
}
template <class S>
void useHint(eng::Node& s, int price) {
    as<S>(s).Use_Hint(price);
    called(s, priceCall("Use_Hint", price));
}

// --- tutorial stage, stage number and colours ---

template <class S>
bool isTutorial(const eng::Node& s) {
    called(s, "fnIsTutorial()");
    return as<S>(s).fnIsTutorial();
}
// Kinds that answer with their stage number: stage 1 is the tutorial stage.
template <class S>
bool onStageOne(const eng::Node& s) {
    called(s, "getCurrentStage()");
    return as<S>(s).getCurrentStage() == 1;
}
template <class S>
int stageNumber(const eng::Node& s) {
    called(s, "getCurrentStage()");
    return as<S>(s).getCurrentStage();
}
template <class S>
void recolour(eng::Node& s) {
    as<S>(s).fnColorBlindnessChangeGame();
    called(s, "fnColorBlindnessChangeGame()");
}

// --- touches ---

template <class S>
bool touchBegan(eng::Node& s, eng::Touch* touch, eng::Event* event) {
    called(s, "onTouchBegan");
    return as<S>(s).onTouchBegan(touch, event);
}
template <class S>
void touchMoved(eng::Node& s, eng::Touch* touch, eng::Event* event) {
    called(s, "onTouchMoved");
    as<S>(s).onTouchMoved(touch, event);
}
template <class S>
void touchEnded(eng::Node& s, eng::Touch* touch, eng::Event* event) {
    called(s, "onTouchEnded");
    as<S>(s).onTouchEnded(touch, event);
}
inline void playAreaCheck(eng::Node& s, eng::Touch* touch) {
    called(s, "fnGamePlayTouchCheck");
    as<GamePlayBase>(s).fnGamePlayTouchCheck(touch);
}

// The columns every puzzle-screen kind shares: its hub slot and the touches with the play-area test.
template <class S, S* (GameBase::*Get)() const, void (GameBase::*Set)(S*)>
constexpr PuzzleKindEntry screenKind(eGAME_NAME kind, eGAME_STATE state, const char* screenType) {
    PuzzleKindEntry e;
    e.kind = kind;
    e.state = state;
    e.screenType = screenType;
    e.screen = &Slot<S, Get, Set>::running;
    e.enter = &Slot<S, Get, Set>::enter;
    e.leave = &Slot<S, Get, Set>::leave;
    e.touchBegan = &touchBegan<S>;
    e.touchMoved = &touchMoved<S>;
    e.touchEnded = &touchEnded<S>;
    e.playAreaCheck = &playAreaCheck;
    return e;
}

}  // namespace lumareef::entry
