// Reading a field's text as a 32-bit signed integer.

#include <QTest>

#include <optional>
#include <string>

#include "errors.h"
#include "int_conversion.h"

using namespace tolmek;

// Feeds texts to TryParseInt32 and ParseInt32 and checks the number or the refusal. An accepted
// text has optional leading blanks, one optional sign, an optional hex prefix and then digits to
// the very end. Accepted rows go through both functions, which must agree; refused rows expect an
// empty optional, and one text checks the exception that ParseInt32 throws instead.
class IntConversionTest : public QObject {
  Q_OBJECT

 private slots:
  void accepted_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << "50" << 50;
    QTest::newRow("leading blanks") << "  50" << 50;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("minus") << "-5" << -5;
    QTest::newRow("leading zeros") << "000150" << 150;
    QTest::newRow("int32 max") << "2147483647" << 2147483647;
    QTest::newRow("int32 min") << "-2147483648" << int(-2147483647 - 1);
    QTest::newRow("dollar hex") << "$32" << 50;
    QTest::newRow("x hex") << "x1F" << 31;
    QTest::newRow("X hex") << "Xff" << 255;
    QTest::newRow("0x hex") << "0x10" << 16;
    QTest::newRow("0X hex") << "0XaB" << 171;
    // Hex digits give a 32-bit pattern, not a magnitude: FFFFFFFF is 4294967295, which less 2^32
    // is -1. The same number in decimal would be out of range.
    QTest::newRow("hex all ones is -1") << "$FFFFFFFF" << -1;
    QTest::newRow("hex sign bit") << "$80000000" << int(-2147483647 - 1);
    QTest::newRow("hex leading zeros are not significant") << "$000000001" << 1;
    QTest::newRow("negative hex") << "-$10" << -16;
    QTest::newRow("blanks then signed hex") << " +0x7FFFFFFF" << 2147483647;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("minus zero") << "-0" << 0;
  }
  void accepted() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(TryParseInt32(text.toStdString()), std::optional<std::int32_t>(expected));
    QCOMPARE(ParseInt32(text.toStdString()), expected);
  }

  void rejected_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("trailing blank") << "50 ";
    QTest::newRow("blank after sign") << "- 5";
    QTest::newRow("sign only") << "-";
    QTest::newRow("letters") << "abc";
    QTest::newRow("trailing letter") << "12a";
    QTest::newRow("decimal point") << "1.5";
    QTest::newRow("above int32") << "2147483648";
    QTest::newRow("below int32") << "-2147483649";
    QTest::newRow("huge") << "99999999999999999999999";
    // As long as the accepted $000000001, but its value is 2^32 and needs a 33rd bit: the
    // significant digits count, not the length.
    QTest::newRow("nine hex digits") << "$100000000";
    QTest::newRow("prefix without digits") << "$";
    QTest::newRow("0x without digits") << "0x";
    QTest::newRow("bad hex digit") << "$1G";
    QTest::newRow("double sign") << "+-1";
    QTest::newRow("tab is not a blank") << "\t5";
  }
  void rejected() {
    QFETCH(QString, text);
    QCOMPARE(TryParseInt32(text.toStdString()), std::nullopt);
  }

  void errorNamesTheText() {
    try {
      ParseInt32("12a");
      // Reached when ParseInt32 returns normally; without it a missing exception would let the
      // test pass.
      QFAIL("no error");
    } catch (const ConversionError& error) {
      QCOMPARE(std::string(error.what()), std::string("'12a' is not a valid integer value"));
    }
  }
};

QTEST_APPLESS_MAIN(IntConversionTest)
#include "int_conversion_test.moc"
