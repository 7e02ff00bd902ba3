#pragma once
// The open and save dispatch: every route by which an image file enters or
// leaves the program picks its codec here by the file name's extension (the
// text from the last dot of the name on, lower-cased): ".bmp", ".png", ".tga",
// ".jpg" or ".jpeg".
//
// A finished open or save names the file in the window caption
// ("<name> - Korvel Paint") and the application title ("<name>"), puts the
// path at the top of the recent-files list and clears Modified; an open also
// makes the opened image the only state of the history.
//
// Failures change nothing at all:
//  - a codec error (missing, damaged or unwritable file) propagates as an
//    exception naming the file; the document image, history, Modified and
//    FileName stay as they were, and a file being replaced keeps its old
//    content;
//  - an unknown extension shows the message "Oops" and returns false.
// FileName is the caller's: routes that take the path as the document's name
// do so only when these return true.
#include <functional>
#include <optional>
#include <string>

#include "core/app/document.h"
#include "core/platform/progress.h"

namespace korvel {

enum class ImageFileFormat { Bmp, Png, Tga, Jpeg };

// nullopt for any other extension, or none.
std::optional<ImageFileFormat> ImageFileFormatOf(const std::string& path);

// What the dispatch needs from the window that shows the document.
class FileHost {
 public:
  virtual ~FileHost() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetApplicationTitle(const std::string& title) = 0;
  virtual void AddRecentFile(const std::string& path) = 0;
  // Runs a codec's work and returns once it is done, rethrowing its error.
  // The work touches no document state and reports its progress through its
  // argument, so a window may run it beside its event loop and show how far
  // it got. This default runs it at once.
  virtual void RunWithProgress(const std::string& what, const std::function<void(const ProgressCallback&)>& work) {
    work(ProgressCallback{});
  }
};

inline constexpr const char* kUnknownExtensionMessage = "Oops";
inline constexpr const char* kCaptionSuffix = " - Korvel Paint";

// True when the file was read into the document.
bool OpenImageFile(Document& document, FileHost& host, const std::string& path);
// True when the document image was written to the file.
bool SaveImageFile(Document& document, FileHost& host, const std::string& path);
// Save As once a name is chosen: a name with a known extension becomes
// FileName (also when writing then fails, so Save retries there), then the
// image is saved; an unknown extension changes nothing and shows "Oops".
bool SaveImageFileAs(Document& document, FileHost& host, const std::string& path);

}  // namespace korvel
