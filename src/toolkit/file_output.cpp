#include "file_output.h"

#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <system_error>
#include <utility>

// Plain system calls rather than QSaveFile, whose buffering and commit lost
// errno's reason on the way: a full disk said "Unknown error".

namespace tolmek::toolkit {

namespace {

QString Reason(int error) { return QString::fromStdString(std::generic_category().message(error)); }

// The file a save replaces: where a symbolic link leads, followed to its end
// (the name of a file yet to be made when the last link leads nowhere).
std::string FinalName(std::string name) {
  char target[PATH_MAX];
  for (int hop = 0; hop < 40; ++hop) {  // the kernel's own limit; past it stat says ELOOP
    const ssize_t length = readlink(name.c_str(), target, sizeof target);
    if (length < 0) break;
    std::string next(target, static_cast<std::size_t>(length));
    if (next.front() != '/') next.insert(0, name.substr(0, name.rfind('/') + 1));
    name = std::move(next);
  }
  return name;
}

// A new file in the target's folder, removed again unless it is renamed over
// the target: a failure, thrown or returned, leaves nothing of ours behind.
class FileBeside {
 public:
  explicit FileBeside(const std::string& target) : target_(target) {
    const std::string folder = target.substr(0, target.rfind('/') + 1);
    do {
      name_ = folder + ".tolmek-" + std::to_string(QRandomGenerator::global()->generate64());
      descriptor_ = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (descriptor_ < 0 && errno == EEXIST);
    if (descriptor_ < 0) name_.clear();
  }
  FileBeside(const FileBeside&) = delete;
  FileBeside& operator=(const FileBeside&) = delete;
  ~FileBeside() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!name_.empty()) unlink(name_.c_str());
  }

  // -1 when it could not be made, errno saying why.
  int Descriptor() const { return descriptor_; }

  // Puts it on disk and in the target's place.
  QString Replace() {
    // A file system that cannot sync (EINVAL) has nothing more to put on disk.
    if (fsync(descriptor_) != 0 && errno != EINVAL) return Reason(errno);
    const int closed = close(std::exchange(descriptor_, -1));
    if (closed != 0) return Reason(errno);
    if (rename(name_.c_str(), target_.c_str()) != 0) return Reason(errno);
    name_.clear();
    return {};
  }

 private:
  std::string target_, name_;
  int descriptor_ = -1;
};

}  // namespace

QString FileOutput::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write that takes nothing and gives no reason has no room left.
    if (written <= 0) return Reason(written < 0 ? errno : ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
  return WriteWholeFile(path, [&bytes](FileOutput& file) {
    return file.Write({bytes.constData(), static_cast<std::size_t>(bytes.size())});
  });
}

namespace {

// What a save finds at a path, looked at, never opened: opening a pipe waits
// for a reader, writing a device does what the device does, and renaming
// over either replaces it.
struct Target {
  std::string name;  // the file replaced: where the path leads
  bool exists = false;
  mode_t mode = 0;
  QString refused;  // why it cannot be written; empty when it can be tried
};

Target LookAt(const QString& path) {
  Target target;
  target.name = FinalName(QFile::encodeName(path).toStdString());
  struct stat existing {};
  target.exists = stat(target.name.c_str(), &existing) == 0;
  target.mode = existing.st_mode;
  if (!target.exists && errno != ENOENT) {
    target.refused = Reason(errno);
  } else if (target.exists && S_ISDIR(existing.st_mode)) {
    target.refused = Reason(EISDIR);
  } else if (target.exists && !S_ISREG(existing.st_mode)) {
    target.refused = QStringLiteral("not a regular file");
  } else if (target.exists && faccessat(AT_FDCWD, target.name.c_str(), W_OK, AT_EACCESS) != 0) {
    // A file made read-only is not replaced, as it could not be written in place.
    target.refused = Reason(errno);
  }
  return target;
}

}  // namespace

QString Unwritable(const QString& path) { return LookAt(path).refused; }

QString WriteWholeFile(const QString& path, const FileWriter& write) {
  const Target target = LookAt(path);
  if (!target.refused.isEmpty()) return target.refused;
  FileBeside file(target.name);
  if (file.Descriptor() < 0) return Reason(errno);
  if (target.exists && fchmod(file.Descriptor(), target.mode & 0777) != 0) return Reason(errno);
  FileOutput output(file.Descriptor());
  if (QString error = write(output); !error.isEmpty()) return error;
  return file.Replace();
}

}  // namespace tolmek::toolkit
