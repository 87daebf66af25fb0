#pragma once
// Files as the tests set them up and find them after: what one holds, what a
// folder holds, and the devices and pipes a save has to leave alone.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// What the file holds, or a text no file of the tests holds when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}

// Makes the file, or replaces what it holds, with bytes; failing fails the test.
inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The system's words for an error number in the test's locale ("File too
// large" in C's), as a write that failed says why.
inline QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The names in a folder, hidden ones, links, devices and pipes too, in order.
inline QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The system's null or full device, a node of its own at path: a save that
// went wrong would replace that one, where as root it would replace /dev's.
// False where nodes cannot be made (without root).
enum class Device : unsigned { Null = 3, Full = 7 };
inline bool MakeDevice(const QString& path, Device device) {
  return mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, static_cast<unsigned>(device))) == 0;
}

// A pipe made at path with its reading end held open, so that a writer
// opening it would neither wait for a reader nor go unseen.
class HeldPipe {
 public:
  explicit HeldPipe(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (mkfifo(name.constData(), 0644) == 0) reader_ = open(name.constData(), O_RDONLY | O_NONBLOCK);
  }
  HeldPipe(const HeldPipe&) = delete;
  HeldPipe& operator=(const HeldPipe&) = delete;
  ~HeldPipe() {
    if (reader_ >= 0) close(reader_);
  }

  bool Made() const { return reader_ >= 0; }

  // Whether a writer came: a read finds the pipe's end only where none ever
  // did, a byte where one wrote, nothing yet where one holds it open.
  bool WriterCame() const {
    char byte = 0;
    return read(reader_, &byte, 1) != 0;
  }

 private:
  int reader_ = -1;
};
