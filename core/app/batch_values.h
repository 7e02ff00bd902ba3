#pragma once
// Reading the values of a batch command line: whole numbers, colours, words.
// Every failure is a BatchUsageError whose message names the offending text.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/color.h"

namespace korvel {

// A command line that cannot be run as written: an unknown option or
// operation, a missing or malformed value, a value out of its range.
class BatchUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lower case with everything but letters and digits dropped, so a caption
// such as "Floyd Steinberg" or "Quantize," can be typed as floydsteinberg
// or quantize.
std::string NormalizeWord(std::string_view text);

// The text cut at every ","; "" gives no parts.
std::vector<std::string> SplitValues(std::string_view text);

// A decimal whole number in 32 bits, optionally negative; `where` names the
// operation or option in the message.
int ParseWholeNumber(std::string_view text, std::string_view where);

// As ParseWholeNumber, and within lo..hi; `what` names the value.
int ParseInRange(std::string_view text, int lo, int hi, std::string_view where, std::string_view what);

// Exactly eight hexadecimal digits, alpha first: AARRGGBB.
TColor32 ParseColor(std::string_view text, std::string_view where);

}  // namespace korvel
