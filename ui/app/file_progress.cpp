// Long file work beside the event loop, with a progress dialog.
#include <QApplication>
#include <QProgressDialog>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "ui/app/main_window.h"

namespace korvel {

namespace {
constexpr int kShowAfterMs = 500;
constexpr int kSteps = 1000;
}  // namespace

// The work runs on a worker thread and reports progress fractions, which are scaled to 0..1000 and
// stored atomically; 0.25 becomes 250. This thread wakes every 20 ms to update the dialog and
// handle non-input events until the worker sets done under the mutex. Any exception is caught
// there and rethrown here after join.
void TfrmKorvelPaint::RunWithProgress(const std::string& what,
                                      const std::function<void(const ProgressCallback&)>& work) {
  std::atomic<int> reached{0};
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::exception_ptr error;
  // closeEvent refuses to close while busy_ is set. processEvents below could otherwise deliver a
  // close in the middle of the file work.
  busy_ = true;
  std::thread worker([&] {
    try {
      work([&](double fraction) { reached.store(static_cast<int>(fraction * kSteps), std::memory_order_relaxed); });
    } catch (...) {
      error = std::current_exception();
    }
    const std::lock_guard lock(mutex);
    done = true;
    finished.notify_all();
  });

  // Not modal: a modal progress dialog would process user input itself.
  QProgressDialog dialog(QString::fromStdString(what), QString(), 0, kSteps, this);
  dialog.setWindowTitle(QApplication::applicationName());
  dialog.setCancelButton(nullptr);
  // The dialog appears only if the work is still running after 500 ms. With auto close and reset
  // off, reaching 1000 does not hide or reset it early.
  dialog.setMinimumDuration(kShowAfterMs);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setValue(0);
  for (;;) {
    {
      std::unique_lock lock(mutex);
      if (finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; })) break;
    }
    dialog.setValue(reached.load(std::memory_order_relaxed));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  worker.join();
  busy_ = false;
  if (error) std::rethrow_exception(error);
}

}  // namespace korvel
