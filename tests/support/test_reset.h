// The reset every test runs under: singletons as on first use before and after each test.
#pragma once

namespace testkit {

using ResetFunction = void (*)();

// The engine's reset, or in a game test binary the game's (which resets the engine after the game); then the
// log capture on, which the reset turns off.
void resetProcess();

// main() of a test binary: runs the selected tests with `reset` as the process reset, called before and
// after every test (World also calls it when built and destroyed).
int runTests(int argc, char** argv, ResetFunction reset);

}  // namespace testkit
