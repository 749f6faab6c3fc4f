// The platform layer's frame function for a host that drives the frame loop itself (the app's render thread).
#pragma once

// One frame of `seconds` of game time on the director; nothing while the animation is stopped.
// The host calls it on the engine thread only, like every other call into the library.
extern "C" void eng_native_frame(double seconds);
