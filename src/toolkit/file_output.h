#pragma once
// Writing a file whole or not at all.

#include <QByteArray>
#include <QString>

#include <functional>
#include <string_view>

namespace tolmek::toolkit {

// The open file a writer fills, beside its target until it is whole.
class FileOutput {
 public:
  explicit FileOutput(int descriptor) : descriptor_(descriptor) {}

  // Appends bytes, every one of them; returns why that failed, in the
  // system's words, empty when it did not.
  QString Write(std::string_view bytes);

 private:
  int descriptor_;
};

// Why nothing could be written at path, as WriteWholeFile would refuse it
// before opening anything (a folder, a device, a pipe, a read-only file);
// empty when a write can be tried.
QString Unwritable(const QString& path);

// Writes bytes to path: to a new file beside the target, renamed over it once
// every byte is on disk, so a failure leaves the target as it was and no file
// of ours behind. A name that is a symbolic link keeps the link: the file it
// leads to is replaced. Anything at path that is not a regular file (a
// folder, a device, a pipe) is refused before it is opened. Returns why it
// failed, empty when it did not.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// The same for a file made piece by piece, too large to hold at once: write
// fills the file and returns why it failed (empty when it did not). What it
// throws leaves the target as it was, too, and passes on.
using FileWriter = std::function<QString(FileOutput& file)>;
QString WriteWholeFile(const QString& path, const FileWriter& write);

}  // namespace tolmek::toolkit
