// The exported frame function: one director step per call.
#include "engine/native_frame.h"

#include <cmath>

#include "engine/director.h"
#include "engine/log.h"

// A host's timer can hand over a broken interval; the frame then uses the director's own interval.
extern "C" void eng_native_frame(double seconds) {
    eng::Director* director = eng::Director::getInstance();
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        eng::log("### eng_native_frame bad interval %g: one animation interval instead ###", seconds);
        director->step();
        return;
    }
    director->step(seconds);
}
