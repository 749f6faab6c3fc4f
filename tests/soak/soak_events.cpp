// The soak's events: drawing them, their log lines and reading those back.
#include "soak/soak_events.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>

#include "base/aquarium_enums.h"
#include "core/game_base.h"
#include "core/stand_in_host/popup_openers.h"
#include "core/stand_in_host/shortcuts.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/ui/widget.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"
#include "soak/soak_aquarium.h"
#include "soak/soak_deco.h"
#include "soak/soak_shop.h"
#include "soak/soak_tutorial.h"

namespace soak {

namespace {

// Quarters of a design point print exactly with two decimals, so a logged point replays exactly.
float quarter(float value) { return std::round(value * 4.f) / 4.f; }

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

// Printable ASCII passes unchanged, while every other byte, the quote and the backslash become \x
// and two hex digits, so a line feed turns into \x0a and the log line stays whole. The loop reads
// unsigned char because a signed one could be negative above 127 and print more digits.
std::string escaped(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\') {
            out += char(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        }
    }
    return out + "\"";
}

// Undoes escaped(): the outer quotes go and each \x escape becomes one byte again. Missing quotes
// or another escape give nothing, which parseEvent() passes on as a refused line.
std::optional<std::string> unescaped(const std::string& quotedText) {
    if (quotedText.size() < 2 || quotedText.front() != '"' || quotedText.back() != '"') return std::nullopt;
    std::string out;
    for (size_t i = 1; i + 1 < quotedText.size(); ++i) {
        if (quotedText[i] != '\\') {
            out += quotedText[i];
            continue;
        }
        if (i + 3 >= quotedText.size() || quotedText[i + 1] != 'x') return std::nullopt;
        out += char(std::stoi(quotedText.substr(i + 2, 2), nullptr, 16));
        i += 3;
    }
    return out;
}

// Walks the tree depth first, a node before its children, and skips the whole subtree of an
// invisible node. A null node adds nothing. The order counts: widgetPoint() picks by index, so a
// seed repeats only if the list does.
void collectWidgets(eng::Node* node, std::vector<eng::ui::Widget*>& out) {
    if (node == nullptr || !node->isVisible()) return;
    if (auto* widget = dynamic_cast<eng::ui::Widget*>(node); widget != nullptr && widget->isInteractive())
        out.push_back(widget);
    for (eng::Node* child : node->getChildren()) collectWidgets(child, out);
}

// A touch in the aquarium as the player's tap or drag.
SoakEvent touchEvent(const AquariumTouch& touch) {
    SoakEvent e;
    // A touch held for at least one frame is a drag. A hold of 0 frames has to be a tap, because
    // parseEvent() refuses a drag without moves and its line would not read back.
    e.kind = touch.holdFrames > 0 ? SoakEvent::Kind::Drag : SoakEvent::Kind::Tap;
    e.from = touch.at;
    e.to = touch.at + touch.by;
    e.moves = touch.holdFrames;
    return e;
}

// Achievement answers: real-looking ids, repeats, empty items and noise.
const char* const kAchievementIds[] = {"CgkIach01", "CgkIach02#CgkIach03", "CgkIach01#CgkIach01", "#", "##x##",
                                       "none"};
// Display sizes a phone may report, one of them odd.
const int kDisplaySizes[][2] = {{720, 1280}, {1080, 1920}, {1440, 2960}, {480, 800}, {1080, 2400}, {1, 1}};
const int kMemoryFigures[] = {1, 2, 3, 4, 6, 8};

// The aquarium's openers, in table order.
const std::vector<const char*>& aquariumOpeners() {
    // Built on the first call and kept, without the puzzle panel's entries. menuEvent() draws an
    // index into this list, so a new or moved entry in the table changes which popup a recorded
    // seed opens.
    static const std::vector<const char*> names = [] {
        std::vector<const char*> out;
        for (const hostsim::PopupOpener& entry : hostsim::popupOpeners())
            if (!entry.puzzlePanel) out.push_back(entry.name);
        return out;
    }();
    return names;
}

}  // namespace

// Writes only the fields that the kind uses; anything else set in the event is lost in the log.
// parseEvent() is the counterpart, so a new kind or value needs a change in both.
std::string describe(const SoakEvent& e) {
    switch (e.kind) {
    case SoakEvent::Kind::Tap: return "tap " + number(e.from.x) + " " + number(e.from.y);
    case SoakEvent::Kind::Drag:
        return "drag " + number(e.from.x) + " " + number(e.from.y) + " " + number(e.to.x) + " " + number(e.to.y) + " " +
               std::to_string(e.moves) + (e.cancelled ? " cancel" : "");
    case SoakEvent::Kind::Back: return "back";
    case SoakEvent::Kind::Pause: return "pause";
    case SoakEvent::Kind::Resume: return "resume";
    case SoakEvent::Kind::Clock: return "clock " + std::to_string(e.seconds);
    case SoakEvent::Kind::Host: return "host " + e.name + (e.args.empty() ? "" : " " + e.args);
    // A null text is the bare word null, while a text that reads null is written in quotes, so the
    // two stay apart.
    case SoakEvent::Kind::Cloud: return "cloud " + (e.text ? escaped(*e.text) : std::string("null"));
    case SoakEvent::Kind::Reward: return "reward " + std::to_string(e.popup);
    case SoakEvent::Kind::Memory: return "memory " + std::to_string(e.memory);
    case SoakEvent::Kind::Open: return "open " + e.opener;
    case SoakEvent::Kind::Screen: return e.mission ? std::string("screen mission") : "screen " + std::to_string(e.state);
    case SoakEvent::Kind::Clear: return "clear";
    case SoakEvent::Kind::Deco: return "deco " + e.deco;
    case SoakEvent::Kind::Aquarium: return "aquarium " + e.aquarium;
    }
    return "";
}

std::optional<SoakEvent> parseEvent(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    SoakEvent e;
    // A line passes when its values were read and only blanks remain. The test asks for eof()
    // rather than a good stream, because reading the last number may already have reached the end,
    // and skipping blanks there sets the fail bit. "tap 1 2" passes, "tap 1 2 3" stops at the 3
    // and fails.
    auto done = [&in](bool ok) { return ok && (in >> std::ws).eof(); };
    if (word == "tap") {
        e.kind = SoakEvent::Kind::Tap;
        if (done(bool(in >> e.from.x >> e.from.y))) return e;
    } else if (word == "drag") {
        e.kind = SoakEvent::Kind::Drag;
        if (!(in >> e.from.x >> e.from.y >> e.to.x >> e.to.y >> e.moves) || e.moves <= 0) return std::nullopt;
        std::string end;
        // The last word is optional: when there is none, end stays empty. A word other than cancel
        // makes both conditions below false, so "drag 1 2 3 4 5 up" is refused.
        if (in >> end) e.cancelled = end == "cancel";
        if (done(end.empty() || e.cancelled)) return e;
    } else if (word == "back" || word == "pause" || word == "resume") {
        e.kind = word == "back"    ? SoakEvent::Kind::Back
                 : word == "pause" ? SoakEvent::Kind::Pause
                                   : SoakEvent::Kind::Resume;
        if (done(true)) return e;
    } else if (word == "clock") {
        e.kind = SoakEvent::Kind::Clock;
        if (done(bool(in >> e.seconds))) return e;
    } else if (word == "host") {
        e.kind = SoakEvent::Kind::Host;
        if (!(in >> e.name)) return std::nullopt;
        // Everything after the name is the argument text, so "host ReciveAdIdJNI 14 1.0.0" gives
        // "14 1.0.0" as one string. With no arguments the read fails and args stays empty, which
        // is still a valid event.
        std::getline(in >> std::ws, e.args);
        return e;
    } else if (word == "cloud") {
        e.kind = SoakEvent::Kind::Cloud;
        std::string rest;
        std::getline(in >> std::ws, rest);
        if (rest == "null") return e;
        e.text = unescaped(rest);
        if (e.text) return e;
    } else if (word == "reward") {
        e.kind = SoakEvent::Kind::Reward;
        if (done(bool(in >> e.popup))) return e;
    } else if (word == "memory") {
        e.kind = SoakEvent::Kind::Memory;
        if (done(bool(in >> e.memory))) return e;
    } else if (word == "open") {
        e.kind = SoakEvent::Kind::Open;
        if (done(bool(in >> e.opener))) return e;
    } else if (word == "screen") {
        e.kind = SoakEvent::Kind::Screen;
        // The first letter tells a mission from a state number without being consumed, so the
        // other branch can still read the number. A word such as moon enters this branch, fails
        // the comparison and is refused.
        if (in >> std::ws && in.peek() == 'm') {
            std::string word;
            e.mission = bool(in >> word) && word == "mission";
            if (done(e.mission)) return e;
        } else if (done(bool(in >> e.state))) {
            return e;
        }
    } else if (word == "clear") {
        e.kind = SoakEvent::Kind::Clear;
        if (done(true)) return e;
    } else if (word == "deco") {
        e.kind = SoakEvent::Kind::Deco;
        std::getline(in >> std::ws, e.deco);
        if (!e.deco.empty()) return e;
    } else if (word == "aquarium") {
        e.kind = SoakEvent::Kind::Aquarium;
        std::getline(in >> std::ws, e.aquarium);
        if (!e.aquarium.empty()) return e;
    }
    return std::nullopt;
}

bool openPopup(const std::string& opener) { return hostsim::openPopup(opener); }

void pickPuzzle(int state) { hostsim::enterPuzzleState(state); }

void pickMission() {
    // The kinds a player of the sample content would pick: the ones with stages to play.
    hostsim::enterDailyMissionStage({eGAME_NAME(0), eGAME_NAME(6), eGAME_NAME(10), eGAME_NAME(14), eGAME_NAME(15),
                                     eGAME_NAME(16)});
}

// Chooses by the game's state. In a puzzle the stage is solved one time in three; otherwise the
// help opens (2/3 * 1/4 = 1/6) or the player goes home (2/3 * 3/4 = 1/2). The aquarium gives a
// puzzle screen or an opener, and any other state gives nothing.
std::optional<SoakEvent> EventSource::menuEvent() {
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    if (popups == nullptr) return std::nullopt;
    SoakEvent e;
    if (lumareef::isPuzzleState(GameSession::gameState())) {
        // The stage solved, as its screen would hand it over.
        if (below(3) == 0) {
            e.kind = SoakEvent::Kind::Clear;
            return e;
        }
        e.kind = SoakEvent::Kind::Open;
        // Mostly the panel's way home, now and then its help.
        e.opener = below(4) == 0 ? "puzzlehelp" : "gohome";
        return e;
    }
    // The aquarium's menus ignore taps under the level-up lock.
    if (GameSession::gameState() != eGAME_STATE_AQUARIUM || popups->getLevelUpLock()) return std::nullopt;
    const ePOPUP_NUMBER top = popups->fnGetTopPopupNumber();
    // The draw stands first, so it is made whatever popup is on top. A puzzle is picked only from
    // the bare aquarium or the puzzle list; otherwise an opener is drawn.
    if (below(3) == 0 && (top == ePOPUP_NUMBER_NONE || top == ePOPUP_NUMBER_PUZZLE_LIST)) {
        e.kind = SoakEvent::Kind::Screen;
        e.state = lumareef::kFirstPuzzleState + below(lumareef::kLastPuzzleState - lumareef::kFirstPuzzleState + 1);
        // Past 20 clears the day's missions are open too.
        e.mission = GameUserData::getShareGameUserData()->fnGetGameClearAllCount() >= 20 && below(2) == 0;
        return e;
    }
    e.kind = SoakEvent::Kind::Open;
    e.opener = aquariumOpeners()[below(int(aquariumOpeners().size()))];
    return e;
}

std::optional<SoakEvent> EventSource::trialOffer() {
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    // The popup is checked before the draw, so the main stream gives up a number here only while
    // the locked-kind popup is on top. Moving the draw forward would shift everything a seed draws
    // after it.
    if (popups == nullptr || popups->fnGetTopPopupNumber() != ePOPUP_NUMBER_LOCK_PUZZLE_GAME || below(3) != 0 ||
        popups->getLevelUpLock())
        return std::nullopt;
    SoakEvent e;
    e.kind = SoakEvent::Kind::Reward;
    e.popup = ePOPUP_NUMBER_LOCK_PUZZLE_GAME;
    return e;
}

std::optional<SoakEvent> EventSource::aquariumEvent() {
    std::mt19937_64& random = aquariumRandom_;
    // One frame in 40 goes on. A third of those ask for an action, about one frame in 120, and the
    // rest, about one in 60, for a touch.
    if (std::uniform_int_distribution<int>(0, 39)(random) != 0) return std::nullopt;
    SoakEvent e;
    if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
        // The shop's and inventory's shortcuts stand for menus the tutorial keeps closed.
        if (tutorialPending()) return std::nullopt;
        const std::optional<std::string> action = aquariumAction(random);
        if (!action) return std::nullopt;
        e.kind = SoakEvent::Kind::Aquarium;
        e.aquarium = *action;
        return e;
    }
    const std::optional<AquariumTouch> touch = aquariumTouch(random);
    if (!touch) return std::nullopt;
    return touchEvent(*touch);
}

std::optional<SoakEvent> EventSource::tutorialEvent() {
    const std::optional<eng::Vec2> at = tutorialTouchPoint();
    if (!at || std::uniform_int_distribution<int>(0, 11)(tutorialRandom_) != 0) return std::nullopt;
    SoakEvent e;
    e.kind = SoakEvent::Kind::Tap;
    e.from = *at;
    return e;
}

std::optional<SoakEvent> EventSource::shopOpening() {
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    if (popups == nullptr || GameSession::gameState() != eGAME_STATE_AQUARIUM || popups->getLevelUpLock() ||
        popups->fnGetTopPopupNumber() != ePOPUP_NUMBER_NONE ||
        std::uniform_int_distribution<int>(0, 59)(shopRandom_) != 0)
        return std::nullopt;
    static const char* const kShopTabs[] = {"shopfish", "shopdeco", "shopevent", "shopword"};
    SoakEvent e;
    e.kind = SoakEvent::Kind::Open;
    e.opener = kShopTabs[std::uniform_int_distribution<size_t>(0, std::size(kShopTabs) - 1)(shopRandom_)];
    return e;
}

std::optional<SoakEvent> EventSource::shopEvent() {
    const bool notice = shopFocus_ && shopNoticeOnTop();
    if (shopFocus_ && !notice && !shopOnTop()) {
        // Opening a tab needs no popup on top and the back key below needs one, so the two never
        // compete in one frame.
        if (std::optional<SoakEvent> opening = shopOpening()) return opening;
        // A player come to shop closes what stands in the way (a level-up, the theme picker it leads to, the
        // day's popups) with the back key, now and then.
        const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
        if (popups != nullptr && GameSession::gameState() == eGAME_STATE_AQUARIUM &&
            popups->fnGetTopPopupNumber() != ePOPUP_NUMBER_NONE &&
            std::uniform_int_distribution<int>(0, 29)(shopRandom_) == 0) {
            SoakEvent back;
            back.kind = SoakEvent::Kind::Back;
            return back;
        }
        return std::nullopt;
    }
    const int chance = shopFocus_ ? 6 : 10;
    if ((!notice && !shopOnTop()) || std::uniform_int_distribution<int>(0, chance - 1)(shopRandom_) != 0)
        return std::nullopt;
    const std::optional<AquariumTouch> touch = notice ? shopNoticeTouch(shopRandom_) : shopTouch(shopRandom_, shopFocus_);
    if (!touch) return std::nullopt;
    return touchEvent(*touch);
}

// Draws whole quarters: below(2881) gives 0 to 2880, which is 0 to 720 with both edges included.
// The braces fix the order, x before y; arguments in parentheses could be evaluated either way,
// and a seed might then give different points in different builds.
eng::Vec2 EventSource::anyPoint() { return {float(below(720 * 4 + 1)) / 4.f, float(below(1280 * 4 + 1)) / 4.f}; }

std::optional<eng::Vec2> EventSource::widgetPoint() {
    std::vector<eng::ui::Widget*> widgets;
    collectWidgets(eng::Director::getInstance()->getRunningScene(), widgets);
    if (widgets.empty()) return std::nullopt;
    const eng::ui::Widget* widget = widgets[size_t(below(int(widgets.size())))];
    // A bounding box is in the parent's coordinates, so the parent's transform takes it to the
    // world; a node without a parent needs no such step.
    const eng::Rect box = widget->getParent() != nullptr
                              ? widget->getParent()->getNodeToWorldTransform().applyToRect(widget->getBoundingBox())
                              : widget->getBoundingBox();
    const eng::Vec2 design = GameSession::worldToDesign({box.getMidX(), box.getMidY()});
    // A centre off the screen is pulled to the nearest edge. Rounding afterwards can't push it out
    // again, because 0, 720 and 1280 are themselves whole quarters.
    return eng::Vec2{quarter(std::clamp(design.x, 0.f, 720.f)), quarter(std::clamp(design.y, 0.f, 1280.f))};
}

SoakEvent EventSource::hostCallback() {
    SoakEvent e;
    e.kind = SoakEvent::Kind::Host;
    // Nine draws serve seven callbacks: sign-in has 0 and 1, and the display size takes 7 and 8
    // through the default, so these two come twice as often as the others.
    switch (below(9)) {
    case 0:
    case 1: e.name = "fnGoogleSignIn"; break;
    case 2: e.name = "fnGoogleSignOut"; break;
    case 3: e.name = "fnCloudLoadFailJNI"; break;
    case 4:
        e.name = "fnSaveGameResultJNI";
        e.args = below(3) == 0 ? "0" : "1";
        break;
    case 5:
        e.name = "fnAchievementCheckJNI";
        e.args = kAchievementIds[below(int(std::size(kAchievementIds)))];
        break;
    case 6:
        e.name = "ReciveAdIdJNI";
        e.args = below(2) == 0 ? "14 1.0.0" : "9 0.9";
        break;
    default: {
        const int* size = kDisplaySizes[below(int(std::size(kDisplaySizes)))];
        e.name = "fnDisPlaySizeJNI";
        e.args = std::to_string(size[0]) + " " + std::to_string(size[1]);
        break;
    }
    }
    return e;
}

// Applies one to four random damages in a row, each to the result of the one before. Recorded
// seeds rely on the order and number of draws, so a new kind of damage or a moved draw changes
// their texts.
std::string damagedText(std::mt19937_64& random, std::string text) {
    auto below = [&random](size_t n) { return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(random)); };
    static const char kMarks[] = "(_!@#$%^&-0123456789";
    const int damages = 1 + int(below(4));
    for (int d = 0; d < damages; ++d) {
        // A cut or a loss may have emptied the text; one character keeps the position draw below
        // in range.
        if (text.empty()) text = "(";
        const size_t at = below(text.size());
        switch (below(7)) {
        case 0: text.resize(at); break;                                       // cut short
        case 1: text[at] = kMarks[below(sizeof kMarks - 1)]; break;          // a mark changed
        case 2: text.insert(at, 1, kMarks[below(sizeof kMarks - 1)]); break;  // a mark added
        case 3: text.erase(at, 1 + below(8)); break;                         // a piece lost
        case 4: text.insert(at, below(2) == 0 ? "-2147483648" : "99999999999"); break;
        case 5: {  // a piece repeated; the length is drawn first, the order recorded seeds replay in
            const size_t length = 1 + below(24);
            const size_t from = below(text.size());
            // substr() stops at the end of the text, so the piece may be shorter than the length
            // drawn. It is a copy, so inserting it into the same text can't disturb it.
            text.insert(at, text.substr(from, length));
            break;
        }
        default: text[at] = char(1 + below(255)); break;                    // any byte but NUL
        }
    }
    return text;
}

SoakEvent EventSource::cloudText() {
    SoakEvent e;
    e.kind = SoakEvent::Kind::Cloud;
    std::string whole;
    // The live records' own text, as another device would have uploaded it.
    if (GameUserData::sm_pGameUserData != nullptr && GameData::sm_pGameData != nullptr)
        whole = GameUserData::sm_pGameUserData->fnCloudDataSave();
    else
        whole = "(Version_1(GameClearData_0@3@0@0@0(Coin_500(eventcoin_40(Review_1";
    switch (below(6)) {
    case 0: e.text = whole; break;
    case 1:
    case 2: e.text = damagedText(random_, whole); break;
    case 3: {
        std::string noise(size_t(below(200)), ' ');
        for (char& c : noise) c = char(1 + below(255));
        e.text = noise;
        break;
    }
    case 4: e.text = std::string(); break;
    default: break;  // a null text
    }
    return e;
}

std::optional<SoakEvent> EventSource::next(const GameSession& session) {
    SoakEvent e;
    if (session.paused()) {
        // Only the clock, the host and the return to the app happen while it is in the background.
        const int roll = below(8);
        if (roll < 3) {
            e.kind = SoakEvent::Kind::Resume;
            return e;
        }
        if (roll == 3) {
            e.kind = SoakEvent::Kind::Clock;
            e.seconds = 60 * (1 + below(600));
            return e;
        }
        if (roll == 4) return hostCallback();
        return std::nullopt;
    }
    // The tutorial, the aquarium and the shop go first, in this order, and each draws from its own
    // engine. The first event found ends the frame, and the main stream is read only after all
    // three have passed.
    if (std::optional<SoakEvent> touch = tutorialEvent()) return touch;
    if (std::optional<SoakEvent> touch = aquariumEvent()) return touch;
    if (std::optional<SoakEvent> touch = shopEvent()) return touch;
    // A player come to shop leaves the shop and its notices only by their own buttons.
    if (shopFocus_ && (shopOnTop() || shopNoticeOnTop())) return std::nullopt;
    // Seven frames in eight end here, so the shares below hold for the eighth.
    if (below(8) != 0) return std::nullopt;
    if (std::optional<SoakEvent> offer = trialOffer()) return offer;
    const int roll = below(100);
    // The bounds are running totals in percent: 20 for taps anywhere, 32 for taps on a widget, 8
    // drags, 8 back, 2 pause, 5 clock, 8 host, 5 cloud, 7 shortcuts, 3 rewards and 2 memory.
    // Changing one share shifts the bounds after it.
    if (roll < 20) {
        e.kind = SoakEvent::Kind::Tap;
        e.from = anyPoint();
    } else if (roll < 52) {
        e.kind = SoakEvent::Kind::Tap;
        // The argument of value_or() is evaluated even when a widget was found, so anyPoint()
        // makes its two draws every time. Calling it only when needed would shift all later draws
        // of a seed.
        e.from = widgetPoint().value_or(anyPoint());
    } else if (roll < 60) {
        e.kind = SoakEvent::Kind::Drag;
        e.from = roll < 56 ? anyPoint() : widgetPoint().value_or(anyPoint());
        e.to = anyPoint();
        e.moves = 1 + below(20);
        e.cancelled = below(10) == 0;
    } else if (roll < 68) {
        e.kind = SoakEvent::Kind::Back;
    } else if (roll < 70) {
        e.kind = SoakEvent::Kind::Pause;
    } else if (roll < 75) {
        e.kind = SoakEvent::Kind::Clock;
        static const int32_t kUnits[] = {60, 3600, 86400};
        const int unit = below(3);
        // Gives 1 to 59 minutes, 1 to 23 hours or 1 to 3 days: unit 1 with a draw of 4 makes 3600
        // * 5 = 18000 seconds. One time in five a backward jump of -3600 to -43200 then replaces
        // it.
        e.seconds = kUnits[unit] * (1 + below(unit == 2 ? 3 : unit == 1 ? 23 : 59));
        // Back by hours, now and then (a corrected clock, a time-zone change).
        if (below(5) == 0) e.seconds = -3600 * (1 + below(12));
    } else if (roll < 83) {
        return hostCallback();
    } else if (roll < 88) {
        return cloudText();
    } else if (roll < 95) {
        // The menus and screens these shortcuts stand for open only after the tutorial.
        if (tutorialPending()) return std::nullopt;
        // Rolls 88 and 89 try a decoration first; 90 to 94 go straight to the menus, as does a
        // decoration draw that finds nothing.
        if (std::optional<DecoEvent> deco = roll < 90 ? decoEvent(random_) : std::nullopt) {
            if (deco->touch) return touchEvent(*deco->touch);
            e.kind = SoakEvent::Kind::Deco;
            e.deco = deco->action;
            return e;
        }
        if (std::optional<SoakEvent> menu = menuEvent()) return menu;
        // No menu can be used now, for instance in the aquarium under the level-up lock, so the
        // player presses back instead.
        e.kind = SoakEvent::Kind::Back;
    } else if (roll < 98) {
        e.kind = SoakEvent::Kind::Reward;
        const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
        const int top = popups != nullptr ? int(popups->fnGetTopPopupNumber()) : 0;
        // One time in three the reward goes to popup 0, the result panel, otherwise to the popup
        // on top; a negative top number is raised to 0.
        e.popup = below(3) == 0 ? 0 : std::max(top, 0);
        // The roulettes' offers also arrive when nobody asked, at any moment.
        if (e.popup != 0 && below(4) == 0)
            e.popup = below(2) == 0 ? ePOPUP_NUMBER_ROULETTE : ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE;
        // A popup's offer is taken through its button, which the level-up lock holds dead: no ad starts then.
        if (e.popup != 0 && popups != nullptr && popups->getLevelUpLock()) return std::nullopt;
    } else {
        e.kind = SoakEvent::Kind::Memory;
        e.memory = kMemoryFigures[below(int(std::size(kMemoryFigures)))];
    }
    return e;
}

}  // namespace soak
