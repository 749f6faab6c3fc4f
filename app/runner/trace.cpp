// Trace output: each watcher compares what it saw last with what the game holds now.
#include "runner/trace.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/game_jni_helper.h"
#include "data/game_user_data.h"
#include "engine/director.h"
#include "engine/log.h"
#include "popup/game_popup_mgr.h"

namespace lumareef::app {

std::string stateName(int state) {
    static constexpr std::array<const char*, 33> kNames = {
        "start",       "terms",        "sign-in",     "memory check", "ads set-up",  "sound load", "data load",
        "device check", "wait",        "notification", "title",       "aquarium",    "number link", "hexa glow",
        "one line",    "slide",        "square",      "fill one line", "pipe",       "unblock",    "maze dash",
        "hue",         "uncross",      "roller splat", "tangram",     "sudoku",      "color tile", "folding",
        "bridge",      "all light",    "screen change", "aquarium change", "congratulation",
    };
    if (state < 0 || state >= int(kNames.size())) return "unknown";
    return kNames[size_t(state)];
}

Tracer::Tracer(std::ostream& out, bool showEngineLog) : out_(out), showEngineLog_(showEngineLog) {}

void Tracer::line(const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%9.3f] ", eng::Director::getInstance()->getTotalTime());
    out_ << stamp << text << '\n';
}

void Tracer::catchUp() {
    catchUpLog();
    catchUpHostCalls();
    catchUpPopups();
    catchUpPlayer();
}

void Tracer::stateChanged(eGAME_STATE from, eGAME_STATE to) {
    catchUp();
    line("state " + std::to_string(from) + " " + stateName(from) + " -> " + std::to_string(to) + " " + stateName(to));
}

namespace {

std::string callText(const tagHOSTCALL& call) {
    std::string text = call.method + "(";
    for (size_t i = 0; i < call.args.size(); ++i) text += (i ? ", " : "") + call.args[i];
    return text + ")";
}

}  // namespace

// A run of three or more calls of one method (the notification requests) fits on one line.
void Tracer::catchUpHostCalls() {
    const GameJniHelper* bridge = GameJniHelper::sm_pGameJniHelper;
    if (bridge != hostBridge_) {
        hostBridge_ = bridge;
        hostCallsSeen_ = 0;
    }
    if (bridge == nullptr) return;
    const auto& calls = bridge->fnGetHostCalls();
    while (hostCallsSeen_ < calls.size()) {
        size_t end = hostCallsSeen_ + 1;
        while (end < calls.size() && calls[end].method == calls[hostCallsSeen_].method) ++end;
        const size_t run = end - hostCallsSeen_;
        if (run >= 3) {
            line("host call " + callText(calls[hostCallsSeen_]) + " ... " + callText(calls[end - 1]) + ": " +
                 std::to_string(run) + " calls");
        } else {
            for (size_t i = hostCallsSeen_; i < end; ++i) line("host call " + callText(calls[i]));
        }
        hostCallsSeen_ = end;
    }
}

void Tracer::catchUpLog() {
    const auto& lines = eng::LogCapture::instance().lines();
    for (; logLinesSeen_ < lines.size(); ++logLinesSeen_)
        if (showEngineLog_ && lines[logLinesSeen_].find("###") != std::string::npos) line(lines[logLinesSeen_]);
}

void Tracer::catchUpPopups() {
    const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    if (popups == nullptr) return;
    if (popups != popupMgr_) {
        popupMgr_ = popups;
        popupRequestsSeen_ = 0;
        popupStack_.clear();
    }
    const auto& requested = popups->fnGetRequestedPopups();
    for (; popupRequestsSeen_ < requested.size(); ++popupRequestsSeen_)
        line("popup requested " + std::to_string(requested[popupRequestsSeen_]));
    const auto& stack = popups->getPopupStack();
    for (ePOPUP_NUMBER kind : popupStack_)
        if (std::find(stack.begin(), stack.end(), kind) == stack.end()) line("popup closed " + std::to_string(kind));
    for (ePOPUP_NUMBER kind : stack)
        if (std::find(popupStack_.begin(), popupStack_.end(), kind) == popupStack_.end())
            line("popup opened " + std::to_string(kind));
    popupStack_ = stack;
}

// Once the player's records are loaded: first or later start, and what the new-day rule decided.
void Tracer::catchUpPlayer() {
    const GameUserData* user = GameUserData::sm_pGameUserData;
    if (playerShown_ || user == nullptr) return;
    playerShown_ = true;
    std::string text = user->getFirstStart() ? "player: later start" : "player: first start";
    text += ", coins " + std::to_string(user->getCoinCount());
    text += std::string(", attendance due ") + (user->getAttence() ? "yes" : "no");
    text += std::string(", daily VIP gift due ") + (user->getVIPDailyReward() ? "yes" : "no");
    line(text);
}

}  // namespace lumareef::app
