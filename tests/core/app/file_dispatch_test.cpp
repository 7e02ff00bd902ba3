/*
 * Tests the file dispatch layer. ImageFileFormatOf maps a path's last extension to a format, and
 * OpenImageFile, SaveImageFile and SaveImageFileAs use it to pick the codec and report to a
 * FileHost. The fixture gives each test a temporary folder and a document with one stroke of
 * history, unsaved changes and a name. FakeHost records every host call, so tests can check the
 * caption, title, recent files and messages. Failures must leave the document, the host and any
 * existing file as they were. Unknown extensions get a message, while read and write failures
 * throw with the path in the text.
 */
#include "core/app/file_dispatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <optional>

#include "core/formats/bmp.h"
#include "core/formats/jpeg.h"
#include "core/formats/png.h"
#include "core/formats/tga.h"
#include "tests/core/formats/test_bytes.h"
#include "tests/support/fixtures.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

using test::Bytes;
using test::ErrorOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Records each host call's argument in order; Untouched means no call reached the host.
struct FakeHost : FileHost {
  std::vector<std::string> messages, captions, titles, recent;
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void SetCaption(const std::string& caption) override { captions.push_back(caption); }
  void SetApplicationTitle(const std::string& title) override { titles.push_back(title); }
  void AddRecentFile(const std::string& path) override { recent.push_back(path); }
  bool Untouched() const { return messages.empty() && captions.empty() && titles.empty() && recent.empty(); }
};

// Counts ResetScale calls, showing that opening a file keeps the view's scale.
struct CountingView : DocumentView {
  int resets = 0;
  void ResetScale() override { ++resets; }
};

// A document with one stroke of history, unsaved changes and a name.
class FileDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test::TempDir("dispatch");
    doc.SetView(&view);
    doc.ResetUndo();
    doc.ResetImage(8, 6, 0xFFFFFFFF);
    // ResetImage calls ResetScale once, so the count is cleared and tests see only their own
    // resets.
    view.resets = 0;
    doc.SetUndoBase(doc.Image());
    doc.Image().SetPixel(1, 1, 0x12345678);
    // Index 1 with pixel (1,1) changed is exactly the state ExpectDocumentAsBefore checks.
    doc.PushUndo();
    doc.FileName = "/somewhere/old.png";
  }

  std::string Path(const std::string& name) const { return (dir / name).string(); }

  // Everything an unsuccessful open or save must leave alone.
  void ExpectDocumentAsBefore() const {
    EXPECT_EQ(doc.Image().Width(), 8);
    EXPECT_EQ(doc.Image().Pixel(1, 1), 0x12345678u);
    EXPECT_EQ(doc.UndoIndex(), 1);
    EXPECT_TRUE(doc.Modified);
    EXPECT_EQ(doc.FileName, "/somewhere/old.png");
  }

  std::filesystem::path dir;
  Document doc;
  CountingView view;
  FakeHost host;
};

TEST_F(FileDispatchTest, ExtensionTable) {
  // Only the last extension counts, and case is ignored. e.png.bmp is BMP, a.png.gif is refused,
  // and a folder named x.png gives its file no format. jpe is not an accepted spelling.
  const std::vector<std::pair<std::string, std::optional<ImageFileFormat>>> cases = {
      {"a.bmp", ImageFileFormat::Bmp},   {"Picture.PNG", ImageFileFormat::Png}, {"b.Tga", ImageFileFormat::Tga},
      {"c.jpg", ImageFileFormat::Jpeg},  {"d.JPEG", ImageFileFormat::Jpeg},    {"/x/e.png.bmp", ImageFileFormat::Bmp},
      {"picture.jpe", std::nullopt},     {"picture.gif", std::nullopt},        {"picture", std::nullopt},
      {"/x.png/picture", std::nullopt},  {"a.png.gif", std::nullopt},
  };
  for (const auto& [path, format] : cases) EXPECT_EQ(ImageFileFormatOf(path), format) << path;
}

TEST_F(FileDispatchTest, OpenReplacesImageAndHistoryAndNamesTheFile) {
  const TBitmap32 picture = test::NoiseImage(5, 4);
  struct Case {
    std::string name;
    std::function<void(const std::string&)> write;
    int alpha;  // of every loaded pixel; -1: the saved alpha
  };
  // PNG loads opaque, BMP keeps the saved alpha, and TGA and JPEG load with alpha 0.
  const std::vector<Case> cases = {
      {"Picture.PNG", [&](const std::string& p) { SavePngFile(p, picture); }, 255},
      {"p.bmp", [&](const std::string& p) { SaveBmpFile(picture, p); }, -1},
      {"p.tga", [&](const std::string& p) { SaveTgaFile(p, picture); }, 0},
      {"p.jpeg", [&](const std::string& p) { SaveJpegFile(p, picture); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rerunning SetUp and replacing the host gives each case the fixture's starting document and
    // an empty record.
    SetUp();
    host = FakeHost();
    c.write(Path(c.name));
    ASSERT_TRUE(OpenImageFile(doc, host, Path(c.name)));
    ASSERT_EQ(doc.Image().Width(), 5);
    ASSERT_EQ(doc.Image().Height(), 4);
    const TColor32 got = doc.Image().Pixel(2, 3), saved = picture.Pixel(2, 3);
    if (c.name != "p.jpeg") {  // JPEG's colours: see the round trips
      EXPECT_EQ(got & 0x00FFFFFF, saved & 0x00FFFFFF);
    }
    EXPECT_EQ(AlphaComponent(got), c.alpha < 0 ? AlphaComponent(saved) : c.alpha);
    EXPECT_THAT(host.captions, ElementsAre(c.name + " - Korvel Paint"));
    EXPECT_THAT(host.titles, ElementsAre(c.name));
    EXPECT_THAT(host.recent, ElementsAre(Path(c.name)));
    EXPECT_THAT(host.messages, IsEmpty());
    EXPECT_FALSE(doc.Modified);
    EXPECT_EQ(doc.FileName, "/somewhere/old.png");  // the caller's to set
    EXPECT_EQ(doc.UndoIndex(), 0);
    // Slot 0 holds the opened image, so the earlier stroke can no longer be undone.
    EXPECT_TRUE(test::SamePixels(*doc.UndoSlot(0), doc.Image()));
    const TBitmap32 opened = doc.Image();
    doc.Undo();
    EXPECT_TRUE(test::SamePixels(doc.Image(), opened));  // the history starts at the opened image
    EXPECT_EQ(view.resets, 0);                           // the view's scale stays
    EXPECT_EQ(doc.Image().OuterColor(), Document::kOuterColor);
    EXPECT_EQ(doc.Image().StretchFilter(), TStretchFilter::sfDraft);
  }
}

TEST_F(FileDispatchTest, UnknownExtensionSaysOopsAndChangesNothing) {
  // This is the only file in the folder; the final count of 1 shows that the refused saves wrote
  // nothing.
  test::WriteBytes(Path("picture.jpe"), EncodeJpeg(test::NoiseImage(2, 2)));
  EXPECT_FALSE(OpenImageFile(doc, host, Path("picture.jpe")));
  EXPECT_FALSE(SaveImageFile(doc, host, Path("picture.gif")));
  EXPECT_FALSE(SaveImageFileAs(doc, host, Path("other.gif")));
  EXPECT_THAT(host.messages, ElementsAre("Oops", "Oops", "Oops"));
  EXPECT_THAT(host.captions, IsEmpty());
  EXPECT_THAT(host.titles, IsEmpty());
  EXPECT_THAT(host.recent, IsEmpty());
  ExpectDocumentAsBefore();
  EXPECT_EQ(test::FileCount(dir), 1);  // nothing written
}

TEST_F(FileDispatchTest, ADamagedFileFailsNamingItAndLeavesTheDocument) {
  for (const char* name : {"bad.bmp", "bad.png", "bad.tga", "bad.jpg"}) {
    SCOPED_TRACE(name);
    // The same twenty bytes for every extension, matching no format's header.
    test::WriteBytes(Path(name), Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    EXPECT_THAT(ErrorOf([&] { OpenImageFile(doc, host, Path(name)); }), HasSubstr(Path(name)));
    // A missing file fails the same way and names its path.
    EXPECT_THAT(ErrorOf([&] { OpenImageFile(doc, host, Path(std::string("missing-") + name)); }),
                HasSubstr("missing-"));
    ExpectDocumentAsBefore();
    EXPECT_TRUE(host.Untouched());
  }
}

TEST_F(FileDispatchTest, SaveWritesTheFormatOfTheExtension) {
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"s.bmp", {'B', 'M'}}, {"s.png", {0x89, 'P', 'N', 'G'}}, {"s.jpg", {0xFF, 0xD8, 0xFF}}, {"s.tga", {0, 0, 2}}};
  for (const auto& [name, magic] : cases) {
    SCOPED_TRACE(name);
    doc.Modified = true;
    ASSERT_TRUE(SaveImageFile(doc, host, Path(name)));
    const Bytes file = test::ReadBytes(Path(name));
    EXPECT_EQ(Bytes(file.begin(), file.begin() + magic.size()), magic);
    EXPECT_FALSE(doc.Modified);
    EXPECT_EQ(host.captions.back(), name + " - Korvel Paint");
    EXPECT_EQ(host.titles.back(), name);
    EXPECT_EQ(host.recent.back(), Path(name));
  }
  EXPECT_EQ(doc.UndoIndex(), 1);  // saving leaves the history alone
  EXPECT_EQ(test::FileCount(dir), 4);
}

// Runs a change to the document while the codec works, as an event handled
// beside a window's progress display would.
struct BusyHost : FakeHost {
  // Called before the work runs, standing in for whatever happens while the save is in progress.
  std::function<void()> meanwhile;
  void RunWithProgress(const std::string&, const std::function<void(const ProgressCallback&)>& work) override {
    meanwhile();
    work(ProgressCallback{});
  }
};

TEST_F(FileDispatchTest, SaveWritesTheImageAsItWasWhenTheSaveBegan) {
  BusyHost busy;
  // Replacing the image with a 3 x 3 green one during the save must not reach the file. The file
  // still holds the 8 x 6 image with pixel (1,1) = 12345678.
  busy.meanwhile = [&] { doc.ResetImage(3, 3, 0xFF00FF00); };
  ASSERT_TRUE(SaveImageFile(doc, busy, Path("then.bmp")));
  TBitmap32 saved;
  LoadBmpFile(Path("then.bmp"), saved);
  EXPECT_EQ(saved.Width(), 8);
  EXPECT_EQ(saved.Pixel(1, 1), 0x12345678u);
}

TEST_F(FileDispatchTest, SaveAsTakesAKnownNameEvenWhenWritingFails) {
  // The name is taken once the extension is known, before writing. A failed write therefore leaves
  // FileName changed while Modified stays set.
  EXPECT_THROW(SaveImageFileAs(doc, host, Path("no-such-folder/x.png")), std::runtime_error);
  EXPECT_EQ(doc.FileName, Path("no-such-folder/x.png"));
  EXPECT_TRUE(doc.Modified);
  EXPECT_TRUE(SaveImageFileAs(doc, host, Path("x.png")));
  EXPECT_EQ(doc.FileName, Path("x.png"));
}

TEST_F(FileDispatchTest, ACodecFailureKeepsTheOldFile) {
  const Bytes old = {'o', 'l', 'd'};
  test::WriteBytes(Path("keep.jpg"), old);
  doc.Image().SetSize(70000, 1);  // wider than JPEG allows
  EXPECT_THAT(ErrorOf([&] { SaveImageFile(doc, host, Path("keep.jpg")); }), HasSubstr(Path("keep.jpg")));
  EXPECT_EQ(test::ReadBytes(Path("keep.jpg")), old);
  // No temporary or partial file is left beside the old one.
  EXPECT_EQ(test::FileCount(dir), 1);
  EXPECT_TRUE(doc.Modified);
  EXPECT_TRUE(host.Untouched());
}

// Makes every write past maxBytes fail, as a full disk would.
class FileSizeLimit {
 public:
  // Saves the current file-size limit and ignores SIGXFSZ, whose default action ends the process
  // when a write passes the limit. A write beyond maxBytes then fails with an error instead.
  explicit FileSizeLimit(rlim_t maxBytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = maxBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the saved limit and signal handler, so later tests write without the limit.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(FileDispatchTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
  const Bytes old(500, 'x');
  test::WriteBytes(Path("keep.bmp"), old);
  // A 64 x 64 BMP needs 54 + 64 * 64 * 4 = 16438 bytes, far past the 1000-byte limit, so the write
  // fails partway.
  doc.Image() = test::NoiseImage(64, 64);
  {
    // The limit lasts only for this block; the destructor lifts it before the checks below.
    FileSizeLimit limit(1000);
    EXPECT_THAT(ErrorOf([&] { SaveImageFile(doc, host, Path("keep.bmp")); }), HasSubstr(Path("keep.bmp")));
  }
  EXPECT_EQ(test::ReadBytes(Path("keep.bmp")), old);
  EXPECT_EQ(test::FileCount(dir), 1);
  EXPECT_TRUE(host.Untouched());
  EXPECT_TRUE(doc.Modified);
}

TEST_F(FileDispatchTest, AJpegSavedAsBmpHasFourthBytesZeroAndAsPngIsOpaque) {
  doc.Image() = test::NoiseImage(8, 8);
  ASSERT_TRUE(SaveImageFile(doc, host, Path("a.jpg")));
  ASSERT_TRUE(OpenImageFile(doc, host, Path("a.jpg")));
  ASSERT_TRUE(SaveImageFile(doc, host, Path("a.bmp")));
  const Bytes bmp = test::ReadBytes(Path("a.bmp"));
  ASSERT_EQ(bmp.size(), 54u + 8 * 8 * 4);
  // Pixels start after the 54-byte header, and byte 3 of each four-byte pixel is its alpha, so
  // offsets 57, 61 and onward must all be 0.
  for (std::size_t i = 54 + 3; i < bmp.size(); i += 4) ASSERT_EQ(bmp[i], 0);
  ASSERT_TRUE(SaveImageFile(doc, host, Path("a.png")));
  TBitmap32 png;
  LoadPngFile(Path("a.png"), png);
  // The PNG reads back opaque, with the document's colour bytes unchanged.
  EXPECT_TRUE(test::EveryAlphaIs(png, 255));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(png.Pixel(x, y) & 0xFFFFFF, doc.Image().Pixel(x, y) & 0xFFFFFF);
}

}  // namespace
}  // namespace korvel
