#pragma once
// How far a long operation got, for a progress display. Callbacks must not
// throw: codecs call them from inside their libraries' row loops.
#include <functional>

namespace korvel {

// fraction runs from 0 to 1.
using ProgressCallback = std::function<void(double fraction)>;

inline void ReportProgress(const ProgressCallback& progress, long long done, long long total) {
  if (progress && total > 0) progress(static_cast<double>(done) / static_cast<double>(total));
}

}  // namespace korvel
