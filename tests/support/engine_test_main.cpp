// main() of the test binaries below the game: every test starts and ends with a fresh engine.
#include "engine/reset.h"
#include "support/test_reset.h"

int main(int argc, char** argv) { return testkit::runTests(argc, argv, &eng::resetForTests); }
