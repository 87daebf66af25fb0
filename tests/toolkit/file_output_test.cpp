// Files written whole or not at all, as the picture's PNG and SVG are saved:
// a write that fails says why in the system's words and leaves whatever was
// at the target as it was, with no file of ours beside it; a name that is not
// a regular file is refused without being opened.

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "file_output.h"
#include "picture_files.h"
#include "svg_sink.h"
#include "test_files.h"

using namespace tolmek;

namespace {

// Well over what the small disk and the file size limit below hold.
constexpr int kLargeBytes = 300000;
constexpr rlim_t kFileSizeLimit = 4096;

// A way to save and the bytes it writes when it succeeds.
struct Saver {
  std::function<QString(const QString& path)> save;
  QByteArray written;
};

// Pixels no PNG compresses much: some 270 KB of it.
QImage Noise() {
  QImage image(300, 300, QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, random.generate() | 0xFF000000u);
  return image;
}

// Some 5000 polygons, each an element of the SVG: over 300 KB of text.
void ManyPolygons(PaintSink& sink) {
  for (std::int64_t i = 0; i < 5000; ++i) {
    const CanvasPoint corners[] = {{i, 2 * i}, {i + 100, 2 * i}, {i + 100, 2 * i + 50}, {i, 2 * i + 50}};
    sink.Polygon(corners, MakeColour(0, 0x80, 0xFF), MakeColour(0, 0, 0), 2);
  }
}

constexpr QSize kSvgSize(489, 481);

Saver MakeSaver(const QString& kind) {
  if (kind == "bytes") {
    const QByteArray bytes(kLargeBytes, 'x');
    return {[bytes](const QString& path) { return toolkit::WriteWholeFile(path, bytes); }, bytes};
  }
  if (kind == "png") {
    const QImage picture = Noise();
    return {[picture](const QString& path) { return toolkit::SavePng(path, picture); }, toolkit::EncodePng(picture)};
  }
  std::string text;
  SvgSink sink(kSvgSize.width(), kSvgSize.height(), [&text](std::string_view piece) { text.append(piece); });
  ManyPolygons(sink);
  sink.Finish();
  return {[](const QString& path) { return toolkit::SaveSvg(path, kSvgSize, ManyPolygons); },
          QByteArray::fromStdString(text)};
}

// Everything below folder, however deep and whatever it is, by its name
// there: what it is, where a link leads, what a file holds.
QMap<QString, QString> Snapshot(const QString& folder) {
  QMap<QString, QString> entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo entry(it.next());
    const QString name = QDir(folder).relativeFilePath(entry.filePath());
    if (entry.isSymLink()) {
      entries[name] = "link to " + QFile::symLinkTarget(entry.filePath());
    } else if (entry.isDir()) {
      entries[name] = "folder";
    } else if (entry.isFile()) {
      QFile file(entry.filePath());
      entries[name] = file.open(QIODevice::ReadOnly)
                          ? "file " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()
                          : QStringLiteral("unreadable file");
    } else {
      entries[name] = "special";
    }
  }
  return entries;
}

mode_t Mode(const QString& path) {
  struct stat status {};
  return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Runs save with files limited to kFileSizeLimit bytes: the write that goes
// past it fails with EFBIG, where SIGXFSZ would have ended the test.
QString WithFileSizeLimit(const std::function<QString()>& save) {
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limited{kFileSizeLimit, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limited);
  QString reason = save();
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);
  return reason;
}

// A real file system of 64 KiB at a folder, for this process alone (its own
// mount namespace), so nothing is left mounted if the test dies. Mounting
// takes root, as on CI: Mounted() says whether it could be made.
class SmallDisk {
 public:
  explicit SmallDisk(const QString& folder) : folder_(QFile::encodeName(folder)) {
    static const bool ownMounts =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    mounted_ = ownMounts && QDir().mkpath(folder) &&
               mount("tolmek-test", folder_.constData(), "tmpfs", 0, "size=64k") == 0;
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (mounted_) umount2(folder_.constData(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }

 private:
  QByteArray folder_;
  bool mounted_ = false;
};

}  // namespace

class FileOutputTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row saves at @/picture (@/disk/picture on the small disk), where
  // before is what is there.
  void saving_data() {
    QTest::addColumn<QString>("saver");   // bytes, png or svg
    QTest::addColumn<QString>("before");  // what is at the name before
    QTest::addColumn<QString>("limit");   // "", file size, small disk
    QTest::addColumn<QString>("reason");  // why it failed; empty: it did not
    for (const char* saver : {"bytes", "png", "svg"}) {
      QTest::addRow("%s: a new file", saver) << saver << "" << "" << "";
      QTest::addRow("%s: over a file", saver) << saver << "file" << "" << "";
      QTest::addRow("%s: cut short by the file size limit", saver)
          << saver << "file" << "file size" << SystemReason(EFBIG);
      QTest::addRow("%s: a full disk, over a file", saver)
          << saver << "file" << "small disk" << SystemReason(ENOSPC);
      QTest::addRow("%s: a full disk, a new file", saver) << saver << "" << "small disk" << SystemReason(ENOSPC);
      QTest::addRow("%s: a pipe", saver) << saver << "pipe" << "" << "not a regular file";
    }
    QTest::newRow("a link to a file: the file is replaced") << "svg" << "link to a file" << "" << "";
    QTest::newRow("a link to nowhere: the file is made") << "png" << "link to nowhere" << "" << "";
    QTest::newRow("a link to a file, cut short") << "bytes" << "link to a file" << "file size" << SystemReason(EFBIG);
    QTest::newRow("a folder") << "png" << "folder" << "" << SystemReason(EISDIR);
    QTest::newRow("a full device") << "svg" << "full device" << "" << "not a regular file";
    QTest::newRow("a null device") << "png" << "null device" << "" << "not a regular file";
    QTest::newRow("a link to a device") << "bytes" << "link to a device" << "" << "not a regular file";
  }
  void saving() {
    QFETCH(QString, saver);
    QFETCH(QString, before);
    QFETCH(QString, limit);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::optional<SmallDisk> disk;
    if (limit == "small disk") {
      disk.emplace(folder.filePath("disk"));
      if (!disk->Mounted()) QSKIP("cannot mount a small file system here (needs root)");
    }
    const QString path = folder.filePath(disk ? "disk/picture" : "picture");
    // Where the bytes go: the file a link leads to, in another folder.
    const bool linked = before.startsWith("link");
    const QString file = linked ? folder.filePath("real/picture") : path;
    if (linked) QVERIFY(QDir(folder.path()).mkdir("real") && QFile::link("real/picture", path));
    if (before.endsWith("device") && !MakeDevice(file, before == "null device" ? Device::Null : Device::Full))
      QSKIP("cannot make a device node here (needs root)");
    const QByteArray older = "what was there before";
    if (before == "file" || before == "link to a file") {
      WriteFile(file, older);
      QVERIFY(chmod(QFile::encodeName(file).constData(), 0640) == 0);
    }
    if (before == "folder") QVERIFY(QDir(folder.path()).mkdir("picture"));
    std::optional<HeldPipe> pipe;
    if (before == "pipe") QVERIFY(pipe.emplace(path).Made());
    const auto snapshot = Snapshot(folder.path());

    const Saver save = MakeSaver(saver);
    const QString said =
        limit == "file size" ? WithFileSizeLimit([&] { return save.save(path); }) : save.save(path);
    QCOMPARE(said, reason);

    if (pipe) QVERIFY(!pipe->WriterCame());
    if (!reason.isEmpty()) {
      QCOMPARE(Snapshot(folder.path()), snapshot);
      return;
    }
    QVERIFY(ReadAll(path) == save.written);
    // Only the file changed: a link stays the link it was, and nothing else is there.
    auto expected = snapshot;
    expected[QDir(folder.path()).relativeFilePath(file)] =
        "file " + QCryptographicHash::hash(save.written, QCryptographicHash::Sha1).toHex();
    QCOMPARE(Snapshot(folder.path()), expected);
    if (before == "file" || before == "link to a file") QCOMPARE(Mode(file), mode_t(0640));
  }

  // A drawing that throws once part of the SVG is written: the exception
  // passes on, and nothing of the file is left.
  void aThrowingDrawingLeavesNothing_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("a new file") << false;
    QTest::newRow("over a file") << true;
  }
  void aThrowingDrawingLeavesNothing() {
    QFETCH(bool, existing);
    QTemporaryDir folder;
    const QString path = folder.filePath("picture.svg");
    if (existing) WriteFile(path, "what was there before");
    const auto snapshot = Snapshot(folder.path());
    const auto drawAndThrow = [](PaintSink& sink) {
      ManyPolygons(sink);  // pieces of it are written by now
      throw std::runtime_error("drawing failed");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, toolkit::SaveSvg(path, kSvgSize, drawAndThrow));
    QCOMPARE(Snapshot(folder.path()), snapshot);
  }
};

QTEST_GUILESS_MAIN(FileOutputTest)
#include "file_output_test.moc"
