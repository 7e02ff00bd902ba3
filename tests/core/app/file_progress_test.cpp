/*
 * Checks that opening and saving a file each run their codec work inside the host's
 * RunWithProgress, report progress up to 1.0, and pass titles in call order. ProgressHost runs
 * each piece of work at once on the calling thread. It remembers the last progress value and
 * compares the document's width before and after each run, so any change to the image made during
 * the work would show. The open must therefore swap in the new image only after the work returns.
 */
#include <gtest/gtest.h>

#include "core/app/file_dispatch.h"
#include "core/formats/png.h"
#include "tests/support/fixtures.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

// Records what the dispatch runs as long work, and checks that the document
// is left alone while the work runs.
class ProgressHost : public FileHost {
 public:
  explicit ProgressHost(const Document& doc) : doc_(doc) {}
  void ShowMessage(const std::string&) override {}
  void SetCaption(const std::string&) override {}
  void SetApplicationTitle(const std::string&) override {}
  void AddRecentFile(const std::string&) override {}
  // The work gets a callback that stores each reported value in last. documentUntouched is ANDed,
  // so one change during any call keeps it false for the rest of the test.
  void RunWithProgress(const std::string& what, const std::function<void(const ProgressCallback&)>& work) override {
    titles.push_back(what);
    const int widthBefore = doc_.Image().Width();
    work([this](double v) { last = v; });
    documentUntouched = documentUntouched && doc_.Image().Width() == widthBefore;
  }
  std::vector<std::string> titles;
  double last = 0;
  bool documentUntouched = true;

 private:
  const Document& doc_;
};

TEST(FileProgress, OpenAndSaveRunTheirCodecsAsReportedWork) {
  const auto dir = test::TempDir("file-progress");
  Document doc;
  // A 4 x 4 image differs in width from the 40 x 30 file, so replacing it during the work would be
  // caught.
  doc.ResetImage(4, 4, 0xFFFFFFFFu);
  doc.SetUndoBase(doc.Image());
  ProgressHost host(doc);
  TBitmap32 picture = test::NoiseImage(40, 30);
  picture.ResetAlpha();
  SavePngFile((dir / "in.png").string(), picture);

  ASSERT_TRUE(OpenImageFile(doc, host, (dir / "in.png").string()));
  EXPECT_TRUE(host.documentUntouched);  // the image is replaced after the work
  EXPECT_EQ(doc.Image().Width(), 40);
  EXPECT_DOUBLE_EQ(host.last, 1.0);
  // Reset so that the save has to reach 1.0 by itself.
  host.last = 0;
  ASSERT_TRUE(SaveImageFile(doc, host, (dir / "out.bmp").string()));
  EXPECT_DOUBLE_EQ(host.last, 1.0);
  EXPECT_EQ(host.titles, (std::vector<std::string>{"Opening in.png", "Saving out.bmp"}));
}

}  // namespace
}  // namespace korvel
