// The host-call case table (host_call_cases.txt) and the game side of running it, shared by both back ends:
// the stand-in host in host_call_table_test.cpp and the JVM host through the test-hook natives.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hostcases {

// A word of the table: no value for the null text "~".
using Word = std::optional<std::string>;

struct Step {
    std::string verb;  // host, given, answer, call, callback, deliver, sends, returns, state
    std::vector<Word> words;
    int line = 0;
};

struct Case {
    std::string name;
    bool oldHost = false;
    std::vector<Step> steps;
};

struct Table {
    std::set<std::string> lacking;  // the methods the older host does not have
    std::vector<Case> cases;
};

// Words of one line: bare, or "quoted" with \" \\ \n \0 (NUL); a bare ~ is the null text.
bool splitWords(const std::string& line, std::vector<Word>& words, std::string& error);
// The whole table; false with the line and reason in `error` for anything that does not fit.
bool loadTable(const std::string& path, Table& table, std::string& error);

// --- the game side, the same for both hosts ---

// Before each case: a fresh bridge (sound state on, no load waiting) and no cloud text waiting for a frame.
void resetBridge();
// `given KEY VALUE`: signedIn, lowSpec, memoryFlag (0|1), coins, storedCoins (whole numbers), phoneDPI.
bool applyGiven(const std::string& key, const std::string& value, std::string& error);
// `state KEY`: signedIn, lowSpec, memoryFlag, cloudLoadWaiting ("1"/"0"), phoneDPI ("%g"), phoneSize
// ("WxH"), gameState, storedCoins, cloudText (the cloud-save text now), cloudLoadingData.
std::optional<std::string> readState(const std::string& key, std::string& error);
// `call OPERATION ARGS`: a GameJniHelper operation by its name; an operation with a text result gives it.
// False with the reason in `error` for an unknown operation or arguments that do not fit.
bool runOperation(const std::string& name, const std::vector<Word>& args, std::optional<std::string>& result,
                  std::string& error);
// `callback NAME ARGS` for a host without the JVM: the native callback function itself.
bool runCallback(const std::string& name, const std::vector<Word>& args, std::string& error);

}  // namespace hostcases
