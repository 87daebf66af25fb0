// Reading how much memory the process may still take, from made-up system
// files: the control group's limits of either version and of its parents,
// the resource limits less what the process uses, and what is available.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include "memory_limits.h"

using namespace tolmek;

using Files = std::map<QString, QString>;
// Builds a small tree of system files in a temporary directory, has ReadMemoryHeadroom read it as
// if it were the root, and compares what it says is left. Files maps a path relative to that root
// to the file's text, and is declared a metatype so that it can be a data column. The resource
// limits are passed as numbers, while the use to set against them comes from the status file. The
// last test alone reads the real system.
Q_DECLARE_METATYPE(Files)

namespace {

constexpr quint64 kGiB = quint64{1} << 30;
// Typed as quint64 because a data row requires each value to have exactly the type of its column.
constexpr quint64 kNone = kNoLimit;
// The values are in units of 1024 bytes: 16777216 kB is 16 GiB and 8388608 kB is 8 GiB. MemFree is
// far smaller, so reading it by mistake would show.
const QString kMeminfo = "MemTotal:       16777216 kB\nMemFree:          100000 kB\nMemAvailable:    8388608 kB\n";
const QString kStatus = "Name:\ttolmek\nVmPeak:\t  300000 kB\nVmSize:\t  204800 kB\nVmData:\t  102400 kB\n";

// Writes the files under root; false when one cannot be made.
bool Write(const QString& root, const Files& files) {
  // Each file is closed when out goes out of scope at the end of its pass, so the whole text can
  // be read once Write returns. A directory that cannot be made shows up as a failed open.
  for (const auto& [path, text] : files) {
    const QString file = root + QLatin1Char('/') + path;
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(text.toUtf8());
  }
  return true;
}

}  // namespace

class MemoryLimitsTest : public QObject {
  Q_OBJECT

 private slots:
  void headroom_data() {
    QTest::addColumn<Files>("files");
    QTest::addColumn<quint64>("asLimit");
    QTest::addColumn<quint64>("dataLimit");
    QTest::addColumn<quint64>("controlGroup");
    QTest::addColumn<quint64>("smallest");
    const Files machine{{"proc/meminfo", kMeminfo}, {"proc/self/status", kStatus}};
    // Adds a row's files to a copy of the machine's. The insert keeps entries already there, so a
    // row can add paths but cannot replace meminfo or status this way.
    const auto with = [&](const Files& more) {
      Files all = machine;
      all.insert(more.begin(), more.end());
      return all;
    };
    // With no file to read and no limit given, the result is kNoLimit and not 0: an unknown bound
    // must not look like exhausted memory.
    QTest::newRow("nothing readable") << Files{} << kNone << kNone << kNone << kNone;
    QTest::newRow("machine only") << machine << kNone << kNone << kNone << 8 * kGiB;
    // 1073741824 - 73741824 = 1000000000. The parent's "max" sets no bound.
    QTest::newRow("v2 limit less usage")
        << with({{"proc/self/cgroup", "0::/user/app\n"},
                 {"sys/fs/cgroup/user/app/memory.max", "1073741824\n"},
                 {"sys/fs/cgroup/user/app/memory.current", "73741824\n"},
                 {"sys/fs/cgroup/user/memory.max", "max\n"}})
        << kNone << kNone << quint64{1000000000} << quint64{1000000000};
    // The parent leaves 500000000 - 100000000 = 400000000, less than the group's own 1000000000,
    // so the walk must go on past the first limit found.
    QTest::newRow("v2 parent tighter")
        << with({{"proc/self/cgroup", "0::/user/app\n"},
                 {"sys/fs/cgroup/user/app/memory.max", "1073741824\n"},
                 {"sys/fs/cgroup/user/app/memory.current", "73741824\n"},
                 {"sys/fs/cgroup/user/memory.max", "500000000\n"},
                 {"sys/fs/cgroup/user/memory.current", "100000000\n"}})
        << kNone << kNone << quint64{400000000} << quint64{400000000};
    // The path named in the cgroup file does not exist in this tree; the limit is found at the
    // mount's root.
    QTest::newRow("v2 container sees only its root")
        << with({{"proc/self/cgroup", "0::/kubepods/pod1\n"},
                 {"sys/fs/cgroup/memory.max", "1073741824\n"},
                 {"sys/fs/cgroup/memory.current", "73741824\n"}})
        << kNone << kNone << quint64{1000000000} << quint64{1000000000};
    // An unsigned 1000 - 2000 would wrap to a huge headroom; the result has to stop at 0.
    QTest::newRow("v2 usage over the limit")
        << with({{"proc/self/cgroup", "0::/\n"},
                 {"sys/fs/cgroup/memory.max", "1000\n"},
                 {"sys/fs/cgroup/memory.current", "2000\n"}})
        << kNone << kNone << quint64{0} << quint64{0};
    // The memory controller's line is neither first nor last here, so it has to be found by its
    // name.
    QTest::newRow("v1 limit less usage")
        << with({{"proc/self/cgroup", "5:cpu,cpuacct:/docker/abc\n4:memory:/docker/abc\n0::/\n"},
                 {"sys/fs/cgroup/memory/docker/abc/memory.limit_in_bytes", "2147483648\n"},
                 {"sys/fs/cgroup/memory/docker/abc/memory.usage_in_bytes", "147483648\n"}})
        << kNone << kNone << quint64{2000000000} << quint64{2000000000};
    // Version 1 has a huge number where version 2 says "max". It is treated as an ordinary limit,
    // less the 1000 used, and the 8 GiB available is then the smallest.
    QTest::newRow("v1 unlimited")
        << with({{"proc/self/cgroup", "4:memory:/\n"},
                 {"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"},
                 {"sys/fs/cgroup/memory/memory.usage_in_bytes", "1000\n"}})
        << kNone << kNone << quint64{9223372036854770712ull} << 8 * kGiB;
    // VmSize is 204800 kB, or 209715200 bytes, which leaves 790284800.
    QTest::newRow("address space less VmSize")
        << machine << quint64{1000000000} << kNone << kNone << quint64{1000000000 - 204800 * 1024};
    QTest::newRow("data less VmData")
        << machine << kNone << quint64{500000000} << kNone << quint64{500000000 - 102400 * 1024};
    QTest::newRow("address space already used up")
        << machine << quint64{1000} << kNone << kNone << quint64{0};
  }
  void headroom() {
    QFETCH(Files, files);
    QFETCH(quint64, asLimit);
    QFETCH(quint64, dataLimit);
    QFETCH(quint64, controlGroup);
    QFETCH(quint64, smallest);
    // Made anew for each row and removed after it, so files of one row cannot affect the next.
    QTemporaryDir root;
    QVERIFY(Write(root.path(), files));
    const MemoryHeadroom headroom = ReadMemoryHeadroom(root.path().toStdString(), {asLimit, dataLimit});
    QCOMPARE(headroom.controlGroup, controlGroup);
    QCOMPARE(headroom.Smallest(), smallest);
  }

  // What the process will give back is taken off each use before the use is
  // taken off its limit, so a use over a limit lowered since is not lost:
  // the address space (VmSize 200 MiB) and data (VmData 100 MiB) by the
  // mappings released, the control group (2000 used of 1000) and the memory
  // available (8 GiB) by what was written of them.
  void releasedIsTakenOffTheUse_data() {
    QTest::addColumn<quint64>("asLimit");
    QTest::addColumn<quint64>("dataLimit");
    QTest::addColumn<quint64>("mapped");
    QTest::addColumn<quint64>("written");
    QTest::addColumn<quint64>("addressSpace");
    QTest::addColumn<quint64>("data");
    QTest::addColumn<quint64>("controlGroup");
    QTest::addColumn<quint64>("available");
    const quint64 mib = quint64{1} << 20;
    // 300 MiB less the 200 in use leaves 100. The control group, at 2000 of 1000, has 0 left.
    QTest::newRow("nothing released") << 300 * mib << kNone << quint64{0} << quint64{0} << 100 * mib << kNone
                                      << quint64{0} << 8 * kGiB;
    // Use falls from 200 to 50 MiB, leaving 50 of the 100. Stopping at 0 first and adding the 150
    // afterwards would give 150. Likewise the group's use falls from 2000 to 500, leaving 500 of
    // 1000.
    QTest::newRow("the address space over its limit")
        << 100 * mib << kNone << 150 * mib << quint64{1500} << 50 * mib << kNone << quint64{500} << 8 * kGiB + 1500;
    // Releasing 300 MiB of the 100 in use counts as a use of 0, so the headroom is the full limit
    // of 50 MiB and no more. The available memory has no such cap and grows by all 3000 bytes.
    QTest::newRow("data, more released than used")
        << kNone << 50 * mib << 300 * mib << quint64{3000} << kNone << 50 * mib << quint64{1000} << 8 * kGiB + 3000;
  }
  void releasedIsTakenOffTheUse() {
    QFETCH(quint64, asLimit);
    QFETCH(quint64, dataLimit);
    QFETCH(quint64, mapped);
    QFETCH(quint64, written);
    QTemporaryDir root;
    QVERIFY(Write(root.path(), {{"proc/meminfo", kMeminfo},
                                {"proc/self/status", kStatus},
                                {"proc/self/cgroup", "0::/\n"},
                                {"sys/fs/cgroup/memory.max", "1000\n"},
                                {"sys/fs/cgroup/memory.current", "2000\n"}}));
    const MemoryHeadroom headroom =
        ReadMemoryHeadroom(root.path().toStdString(), {asLimit, dataLimit}, {mapped, written});
    QFETCH(quint64, addressSpace);
    QFETCH(quint64, data);
    QFETCH(quint64, controlGroup);
    QFETCH(quint64, available);
    QCOMPARE(quint64{headroom.addressSpace}, addressSpace);
    QCOMPARE(quint64{headroom.data}, data);
    QCOMPARE(quint64{headroom.controlGroup}, controlGroup);
    QCOMPARE(quint64{headroom.available}, available);
  }

  void machineFieldsAreBytes() {
    QTemporaryDir root;
    QVERIFY(Write(root.path(), {{"proc/meminfo", kMeminfo}}));
    // Only meminfo exists here, so both values must come from it, multiplied by 1024.
    const MemoryHeadroom headroom = ReadMemoryHeadroom(root.path().toStdString(), {});
    QCOMPARE(headroom.physical, 16 * kGiB);
    QCOMPARE(headroom.available, 8 * kGiB);
  }

  // This machine: something is read, and whatever it is, it is finite.
  void thisProcessHasSomeHeadroom() {
    // Without arguments the real system files are read, so the result differs between machines and
    // just its bounds can be checked.
    const MemoryHeadroom headroom = ReadMemoryHeadroom();
    QVERIFY(headroom.physical != kNoLimit);
    QVERIFY(headroom.Smallest() > 0);
  }
};

QTEST_APPLESS_MAIN(MemoryLimitsTest)
#include "memory_limits_test.moc"
