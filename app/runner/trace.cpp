// Trace output: each watcher compares what it saw last with what the game holds now.
#include "runner/trace.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/stand_in_host/stand_in_host.h"
#include "data/game_user_data.h"
#include "engine/director.h"
#include "engine/log.h"
#include "guide/game_guide_mgr.h"
#include "popup/game_popup_mgr.h"

namespace lumareef::app {

// Polls the running game and writes what changed to one stream as time-stamped text. catchUp runs
// five watchers in a fixed order, and each moves its own cursor or snapshot forward, so a second
// call with nothing new prints nothing. stateChanged runs catchUp before adding its own line,
// which keeps earlier events above the state change. Game managers are read through their raw
// singleton pointers and skipped while null, so polling can start before they exist.
std::string stateName(int state) {
    // The position is the numeric state, so 10 gives "title" and 11 "aquarium"; a name inserted
    // midway shifts all later ones.
    static constexpr std::array<const char*, 33> kNames = {
        "start",       "terms",        "sign-in",     "memory check", "ads set-up",  "sound load", "data load",
        "device check", "wait",        "notification", "title",       "aquarium",    "number link", "hexa glow",
        "one line",    "slide",        "square",      "fill one line", "pipe",       "unblock",    "maze dash",
        "hue",         "uncross",      "roller splat", "tangram",     "sudoku",      "color tile", "folding",
        "bridge",      "all light",    "screen change", "aquarium change", "congratulation",
    };
    // Valid states are 0 to 32; -1 or 33 gives "unknown" instead of indexing outside the table.
    if (state < 0 || state >= int(kNames.size())) return "unknown";
    return kNames[size_t(state)];
}

// The stream is held by reference and must outlive the tracer.
Tracer::Tracer(std::ostream& out, bool showEngineLog) : out_(out), showEngineLog_(showEngineLog) {}

void Tracer::line(const std::string& text) {
    char stamp[32];
    // The time is padded to nine characters with three decimals, so 12.5 becomes "[   12.500] "
    // and the texts line up.
    std::snprintf(stamp, sizeof stamp, "[%9.3f] ", eng::Director::getInstance()->getTotalTime());
    out_ << stamp << text << '\n';
}

// Host calls and callbacks first: the log lines of a frame mostly follow from them.
void Tracer::catchUp() {
    catchUpHostCalls();
    catchUpLog();
    catchUpPopups();
    catchUpGuide();
    catchUpPlayer();
}

void Tracer::stateChanged(eGAME_STATE from, eGAME_STATE to) {
    catchUp();
    line("state " + std::to_string(from) + " " + stateName(from) + " -> " + std::to_string(to) + " " + stateName(to));
}

namespace {

std::string callText(const hostsim::HostRecord& record) {
    std::string text = record.name + "(";
    for (size_t i = 0; i < record.args.size(); ++i) text += (i ? ", " : "") + record.args[i];
    return text + ")" + (record.missing ? " - missing on the host" : "");
}

std::string kindText(const hostsim::HostRecord& record) {
    return record.kind == hostsim::HostRecord::Kind::Call ? "host call " : "host callback ";
}

// Arguments are not compared, so a run may mix them and its summary shows only the first and last
// call's.
bool sameRun(const hostsim::HostRecord& a, const hostsim::HostRecord& b) {
    return a.kind == b.kind && a.name == b.name && a.missing == b.missing;
}

}  // namespace

// A run of three or more records of one method (the notification requests) fits on one line.
void Tracer::catchUpHostCalls() {
    if (host_ == nullptr) return;
    const auto& records = host_->records();
    while (hostRecordsSeen_ < records.size()) {
        // Starting one past the cursor makes each pass consume at least one record. With the
        // cursor at 4 and records 4 to 8 alike, end is 9 and the run of 5 becomes one line.
        size_t end = hostRecordsSeen_ + 1;
        while (end < records.size() && sameRun(records[end], records[hostRecordsSeen_])) ++end;
        const size_t run = end - hostRecordsSeen_;
        if (run >= 3) {
            const hostsim::HostRecord& first = records[hostRecordsSeen_];
            line(kindText(first) + callText(first) + " ... " + callText(records[end - 1]) + ": " +
                 std::to_string(run) + " calls");
        } else {
            for (size_t i = hostRecordsSeen_; i < end; ++i) line(kindText(records[i]) + callText(records[i]));
        }
        hostRecordsSeen_ = end;
    }
}

// The capture keeps only the last lines: should a frame outrun it, the trace says how many it never saw.
void Tracer::catchUpLog() {
    const eng::LogRing<std::string>& lines = eng::LogCapture::instance().lines();
    // The gap is measured before readSince gets the same cursor, while it still marks the last
    // look.
    if (const size_t missed = lines.missedSince(logLinesSeen_); showEngineLog_ && missed > 0)
        line("log: " + std::to_string(missed) + " lines dropped before the trace saw them");
    lines.readSince(logLinesSeen_, [this](const std::string& text) {
        if (showEngineLog_ && text.find("###") != std::string::npos) line(text);
    });
}

void Tracer::catchUpPopups() {
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    if (popups == nullptr) return;
    // Another manager has its own request list and stack, so the old index and snapshot no longer
    // apply; no closed lines are printed for the old one.
    if (popups != popupMgr_) {
        popupMgr_ = popups;
        popupRequestsSeen_ = 0;
        popupStack_.clear();
    }
    const auto& requested = popups->fnGetRequestedPopups();
    for (; popupRequestsSeen_ < requested.size(); ++popupRequestsSeen_)
        line("popup requested " + std::to_string(requested[popupRequestsSeen_]));
    const auto& stack = popups->getPopupStack();
    // Only membership counts: going from {3, 5} to {5, 7} prints closed 3, then opened 7, and a
    // mere reordering prints nothing.
    for (ePOPUP_NUMBER kind : popupStack_)
        if (std::find(stack.begin(), stack.end(), kind) == stack.end()) line("popup closed " + std::to_string(kind));
    for (ePOPUP_NUMBER kind : stack)
        if (std::find(popupStack_.begin(), popupStack_.end(), kind) == popupStack_.end())
            line("popup opened " + std::to_string(kind));
    popupStack_ = stack;
}

// A guide's start and its end (its exit walk, if any, follows the end line).
void Tracer::catchUpGuide() {
    const GameGuideMgr* guides = GameGuideMgr::sm_pGameGuideMgr;
    // This comes before the null test so that a vanished manager also clears the remembered guide,
    // without an end line.
    if (guides != guideMgr_) {
        guideMgr_ = guides;
        guideKind_ = -1;
    }
    if (guides == nullptr) return;
    // Mapping "none" to -1 lets the tests below use the sign; a switch from 2 to 5 prints ended 2,
    // then started 5.
    const int kind = guides->m_eGuideKind == eGUIDE_KIND_NONE ? -1 : int(guides->m_eGuideKind);
    if (kind == guideKind_) return;
    if (guideKind_ >= 0) line("guide ended " + std::to_string(guideKind_));
    if (kind >= 0) line("guide started " + std::to_string(kind));
    guideKind_ = kind;
}

// Once the player's records are loaded: first or later start, and what the new-day rule decided.
void Tracer::catchUpPlayer() {
    const GameUserData* user = GameUserData::sm_pGameUserData;
    // Printed once per tracer, at the first look that finds the user data.
    if (playerShown_ || user == nullptr) return;
    playerShown_ = true;
    // A true flag means a later start here, despite the getter's name.
    std::string text = user->getFirstStart() ? "player: later start" : "player: first start";
    text += ", coins " + std::to_string(user->getCoinCount());
    text += std::string(", attendance due ") + (user->getAttence() ? "yes" : "no");
    text += std::string(", daily VIP gift due ") + (user->getVIPDailyReward() ? "yes" : "no");
    line(text);
}

}  // namespace lumareef::app
