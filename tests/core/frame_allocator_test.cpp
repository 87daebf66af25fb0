// The arrays' memory: small blocks from the heap, large ones as whole aligned
// huge pages; every byte asked for is there to use, none past it under
// AddressSanitizer, and what cannot be had is refused as the heap refuses it.

#include <QTest>

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "frame_allocator.h"

using namespace tolmek;

class FrameAllocatorTest : public QObject {
  Q_OBJECT

 private slots:
  void blocksHoldWhatWasAsked_data() {
    QTest::addColumn<qulonglong>("bytes");
    QTest::addColumn<bool>("huge");
    QTest::newRow("one byte") << qulonglong{1} << false;
    QTest::newRow("just below the huge size") << qulonglong{kHugeArrayBytes - 1} << false;
    QTest::newRow("the huge size") << qulonglong{kHugeArrayBytes} << true;
    QTest::newRow("one huge page") << qulonglong{kHugePageBytes} << true;
    QTest::newRow("a byte over one huge page") << qulonglong{kHugePageBytes + 1} << true;
    QTest::newRow("several and a bit") << qulonglong{5 * kHugePageBytes + 4096 + 3} << true;
  }
  // Two blocks of the size asked for: each aligned as its kind is, every
  // byte of each ours to write (a sanitizer build, or a fault, tells of any
  // that is not), and neither overlapping the other.
  void blocksHoldWhatWasAsked() {
    QFETCH(qulonglong, bytes);
    QFETCH(bool, huge);
    auto* const first = static_cast<unsigned char*>(AllocateArrayBytes(bytes));
    auto* const second = static_cast<unsigned char*>(AllocateArrayBytes(bytes));
    for (const unsigned char* block : {first, second}) {
      const auto address = reinterpret_cast<std::uintptr_t>(block);
      QCOMPARE(address % (huge ? kHugePageBytes : alignof(std::max_align_t)), std::uintptr_t{0});
    }
    std::memset(first, 0xA5, bytes);
    std::memset(second, 0x5A, bytes);
    QVERIFY(std::all_of(first, first + bytes, [](unsigned char b) { return b == 0xA5; }));
    QVERIFY(std::all_of(second, second + bytes, [](unsigned char b) { return b == 0x5A; }));
    FreeArrayBytes(first, bytes);
    FreeArrayBytes(second, bytes);
  }

  // Under AddressSanitizer a block of any size is the array's bytes and no
  // more: the first byte past it is poisoned, so a write one element past an
  // array is reported at once.
  void bytePastABlockIsPoisoned_data() { blocksHoldWhatWasAsked_data(); }
  void bytePastABlockIsPoisoned() {
#if defined(TOLMEK_ADDRESS_SANITIZER)
    QFETCH(qulonglong, bytes);
    auto* const block = static_cast<char*>(AllocateArrayBytes(bytes));
    QCOMPARE(__asan_region_is_poisoned(block, bytes), nullptr);
    QVERIFY(__asan_address_is_poisoned(block + bytes));
    FreeArrayBytes(block, bytes);
#else
    QSKIP("only AddressSanitizer keeps track of poisoned bytes");
#endif
  }

  void impossibleSizesAreRefused_data() {
    QTest::addColumn<qulonglong>("bytes");
    QTest::newRow("more than the address space") << qulonglong{std::numeric_limits<std::size_t>::max() / 2};
    QTest::newRow("rounding up would wrap") << qulonglong{std::numeric_limits<std::size_t>::max() - 7};
  }
  void impossibleSizesAreRefused() {
    QFETCH(qulonglong, bytes);
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, AllocateArrayBytes(bytes));
  }

  // A vector on it behaves as any other, through growing and shrinking.
  void arraysGrowAndShrink() {
    FrameArray<std::uint64_t> values;
    for (std::uint64_t i = 0; i < 300000; ++i) values.push_back(i * 3);
    QCOMPARE(values[299999], std::uint64_t{899997});
    values.resize(10);
    values.shrink_to_fit();
    QCOMPARE(values.back(), std::uint64_t{27});
  }
};

QTEST_APPLESS_MAIN(FrameAllocatorTest)
#include "frame_allocator_test.moc"
