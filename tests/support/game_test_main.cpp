// main() of the test binaries that link the game: every test starts and ends with a fresh game and engine.
#include "core/game_reset.h"
#include "support/test_reset.h"

int main(int argc, char** argv) { return testkit::runTests(argc, argv, &lumareef::resetGameForTests); }
