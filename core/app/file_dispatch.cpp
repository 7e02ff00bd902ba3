/*
 * Chooses an image codec from the path's extension and runs the load or the save inside the host's
 * progress call. On success it updates the host's caption, title and recent-file list, clears the
 * document's modified flag and, after a load, makes the loaded image the undo base. Opening
 * decodes into a separate buffer; saving writes a copy of the image. SaveImageFileAs records the
 * document's file name only when the extension is recognised.
 */
#include "core/app/file_dispatch.h"

#include <cctype>

#include "core/formats/bmp.h"
#include "core/formats/image_file.h"
#include "core/formats/jpeg.h"
#include "core/formats/png.h"
#include "core/formats/tga.h"

namespace korvel {

namespace {

std::string NameWithoutFolder(const std::string& path) {
  // Only '/' counts as a separator: "dir/a.png" gives "a.png", and a path containing backslashes
  // is kept whole.
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ShowFileName(FileHost& host, const std::string& path) {
  const std::string name = NameWithoutFolder(path);
  // The caption is the bare name followed by kCaptionSuffix; the application title is the bare
  // name alone.
  host.SetCaption(name + kCaptionSuffix);
  host.SetApplicationTitle(name);
  host.AddRecentFile(path);
}

}  // namespace

std::optional<ImageFileFormat> ImageFileFormatOf(const std::string& path) {
  // The extension comes from the bare name, so a dot in a folder name such as "my.dir/file" does
  // not count as one.
  const std::string name = NameWithoutFolder(path);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return std::nullopt;
  // The last dot wins and case is folded: "a.tar.PNG" gives ".png". A name with no dot has no
  // format.
  std::string ext = name.substr(dot);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".bmp") return ImageFileFormat::Bmp;
  if (ext == ".png") return ImageFileFormat::Png;
  if (ext == ".tga") return ImageFileFormat::Tga;
  if (ext == ".jpg" || ext == ".jpeg") return ImageFileFormat::Jpeg;
  return std::nullopt;
}

bool OpenImageFile(Document& document, FileHost& host, const std::string& path) {
  const std::optional<ImageFileFormat> format = ImageFileFormatOf(path);
  if (!format) {
    // An unknown extension shows a message and returns before anything is read, leaving the
    // document as it was.
    host.ShowMessage(kUnknownExtensionMessage);
    return false;
  }
  // The file decodes into a buffer of its own; the document image takes it
  // over only once the whole file has decoded.
  TBitmap32 decoded;
  host.RunWithProgress("Opening " + NameWithoutFolder(path), [&](const ProgressCallback& progress) {
    switch (*format) {
      case ImageFileFormat::Bmp: LoadBmpFile(path, decoded, progress); break;
      case ImageFileFormat::Png: LoadPngFile(path, decoded, progress); break;
      case ImageFileFormat::Tga: LoadTgaFile(path, decoded, progress); break;
      case ImageFileFormat::Jpeg: LoadJpegFile(path, decoded, progress); break;
    }
  });
  TBitmap32& image = document.Image();
  // The decoded buffer is moved into the document image only after the progress call has returned.
  ReplaceImage(image, std::move(decoded));
  ShowFileName(host, path);
  document.Modified = false;
  // After a load the image counts as unmodified and becomes slot 0 of the undo history.
  document.SetUndoBase(image);
  return true;
}

bool SaveImageFile(Document& document, FileHost& host, const std::string& path) {
  const std::optional<ImageFileFormat> format = ImageFileFormatOf(path);
  if (!format) {
    host.ShowMessage(kUnknownExtensionMessage);
    return false;
  }
  // Each writer replaces the file only once the new one is complete. It
  // writes a copy: the host may handle events while the work runs.
  const TBitmap32 image = document.Image();
  host.RunWithProgress("Saving " + NameWithoutFolder(path), [&](const ProgressCallback& progress) {
    switch (*format) {
      case ImageFileFormat::Bmp: SaveBmpFile(image, path, progress); break;
      case ImageFileFormat::Png: SavePngFile(path, image, progress); break;
      case ImageFileFormat::Tga: SaveTgaFile(path, image, progress); break;
      case ImageFileFormat::Jpeg: SaveJpegFile(path, image, progress); break;
    }
  });
  // The caption, title and recent-file list are updated only after the writer has returned.
  ShowFileName(host, path);
  document.Modified = false;
  return true;
}

bool SaveImageFileAs(Document& document, FileHost& host, const std::string& path) {
  // An unrecognised name never becomes the document's FileName; SaveImageFile then shows its
  // message and returns false.
  if (ImageFileFormatOf(path)) document.FileName = path;
  return SaveImageFile(document, host, path);
}

}  // namespace korvel
