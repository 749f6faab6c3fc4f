// Float equality bit for bit, for answers kept between frames and for values set only when they change.
#pragma once

#include <bit>
#include <cstdint>

namespace lumareef {

// The same bits give the same answer (0.f and -0.f differ, a NaN equals itself), so a kept answer is used
// only for exactly its inputs and a value left unset is exactly the one that would have been set.
inline bool fnSameFloat(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

}  // namespace lumareef
