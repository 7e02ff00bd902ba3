/*
 * Turns command-line text into values: words normalized for comparison, comma lists split into
 * parts, and decimal whole numbers and AARRGGBB colours read with std::from_chars. Every failure
 * becomes a BatchUsageError that names the operation or option and quotes the offending text.
 * ParseInRange adds a bounds check on top of ParseWholeNumber.
 */
#include "core/app/batch_values.h"

#include <cctype>
#include <charconv>

namespace korvel {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::string NormalizeWord(std::string_view text) {
  std::string word;
  for (char c : text) {
    // The cast to unsigned char keeps isalnum and tolower defined for bytes above 127;
    // "Floyd-Steinberg" gives "floydsteinberg".
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) word += static_cast<char>(std::tolower(u));
  }
  return word;
}

std::vector<std::string> SplitValues(std::string_view text) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::size_t start = 0;
  for (;;) {
    // Empty parts are kept: "1,,2" gives "1", "" and "2", and "a," gives "a" and "". Only empty
    // text gives no parts.
    const std::size_t comma = text.find(',', start);
    parts.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

int ParseWholeNumber(std::string_view text, std::string_view where) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars accepts a leading '-' but no '+' or spaces, and stopping short of the end rejects
  // trailing text, so "12px" is not a whole number.
  if (text.empty() || ec == std::errc::invalid_argument || ptr != end)
    throw BatchUsageError(std::string(where) + ": " + Quoted(text) + " is not a whole number");
  // Digits past the 32-bit range, such as "99999999999", land here rather than in the message
  // above.
  if (ec == std::errc::result_out_of_range)
    throw BatchUsageError(std::string(where) + ": " + Quoted(text) + " is too large");
  return value;
}

int ParseInRange(std::string_view text, int lo, int hi, std::string_view where, std::string_view what) {
  const int value = ParseWholeNumber(text, where);
  // For example, ParseInRange("300", 0, 255, ...) fails with "must be 0 to 255, not 300".
  if (value < lo || value > hi)
    throw BatchUsageError(std::string(where) + ": " + std::string(what) + " must be " + std::to_string(lo) + " to " +
                          std::to_string(hi) + ", not " + std::to_string(value));
  return value;
}

TColor32 ParseColor(std::string_view text, std::string_view where) {
  TColor32 value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, 16);
  // from_chars would take a sign or fewer digits; a colour is exactly eight.
  const bool eightDigits = text.size() == 8 && std::isxdigit(static_cast<unsigned char>(text[0]));
  // "0x00FF00" is eight characters starting with a hex digit, but from_chars stops at 'x', so ptr
  // != end rejects it; "FF00FF00" passes and gives 0xFF00FF00.
  if (!eightDigits || ec != std::errc() || ptr != end)
    throw BatchUsageError(std::string(where) + ": " + Quoted(text) + " is not a colour AARRGGBB (8 hex digits)");
  return value;
}

}  // namespace korvel
