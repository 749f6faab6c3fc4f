// The after-stage roulette as the result panels offer it on their way on.
#pragma once

namespace lumareef {

// Opens the after-stage roulette when it is due and restarts its wait with the opening, so that a closed roulette
// lets the way on go ahead. True when it opened.
bool openDueResultRoulette();

}  // namespace lumareef
