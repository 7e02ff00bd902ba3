/*
 * Binary mode reads and writes CRLF and every other byte exactly as stored.
 */
#pragma once
// Whole-file reads and writes for tests.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace korvel::test {

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  // A file that cannot be opened yields an empty string.
  s << in.rdbuf();
  return s.str();
}

inline void WriteAll(const std::filesystem::path& p, const std::string& text) {
  // The temporary stream flushes and closes at the end of the statement, and failures are not
  // reported.
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace korvel::test
