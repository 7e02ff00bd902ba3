#pragma once
// Cell colours (0xRRGGBB, reading order from the top left) of the two
// palette charts that follow no formula.
#include <array>
#include <cstdint>

namespace korvel {

// The 216 web-safe colours arranged by hue, the five light greys repeated
// in the four corners; unused cells are black.
extern const std::array<std::uint32_t, 256> kVisboneCells;

// A 256-entry chart of warm, navy and pink ramps; every component is a
// multiple of 4.
extern const std::array<std::uint32_t, 256> kOpChartCells;

}  // namespace korvel
