// Desktop runner of the main job: the game as the host app would run it, printed as a trace.
#include <iostream>
#include <string>
#include <vector>

#include "runner/runner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return lumareef::app::runnerMain(args, std::cout, std::cerr);
}
