// Reading the five fields: corrections, their messages and their order, and
// what a conversion error leaves behind.

#include <QTest>

#include <string>
#include <vector>

#include "errors.h"
#include "messages.h"
#include "parameter_input.h"

using namespace tolmek;

namespace {

using namespace messages;

struct Outcome {
  PrismState state;
  std::vector<std::string> messages;
};

// Returns only when the read completes: if ReadParameters throws, the local Outcome is lost with
// its state and messages, so the conversion error test calls ReadParameters directly.
Outcome Read(const ParameterTexts& texts) {
  Outcome out;
  ReadParameters(texts, out.state, [&](const std::string& m) { out.messages.push_back(m); });
  return out;
}

}  // namespace

class ParameterInputTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultsPassSilently() {
    const Outcome out = Read({});
    QVERIFY(out.messages.empty());
    QCOMPARE(out.state.AngleStep, 1);
    QCOMPARE(out.state.TickInterval, 10);
    QCOMPARE(out.state.Radius, 50);
    QCOMPARE(out.state.SideCount, 4);
    QCOMPARE(out.state.PrismHeight, 150);
  }

  // Each row changes one field; rows on both sides of a limit pin it, such as angle 360 kept
  // silently and 361 brought back to 360 with a message.
  void singleCorrection_data() {
    QTest::addColumn<int>("field");  // index in reading order
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("message");  // empty: accepted silently
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    QTest::newRow("angle 0") << 0 << "0" << 1 << q(kAngleLow);
    QTest::newRow("angle -5") << 0 << "-5" << 1 << q(kAngleLow);
    QTest::newRow("angle 1") << 0 << "1" << 1 << QString();
    QTest::newRow("angle 360") << 0 << "360" << 360 << QString();
    QTest::newRow("angle 361") << 0 << "361" << 360 << q(kAngleHigh);
    QTest::newRow("angle int32 max") << 0 << "2147483647" << 360 << q(kAngleHigh);
    QTest::newRow("interval 9") << 1 << "9" << 10 << q(kInterval);
    QTest::newRow("interval 10") << 1 << "10" << 10 << QString();
    QTest::newRow("radius 19") << 2 << "19" << 20 << q(kRadius);
    QTest::newRow("radius 20") << 2 << "20" << 20 << QString();
    // The $ prefix marks hexadecimal: 3 * 16 + 2 = 50, in range, so no message.
    QTest::newRow("radius hex") << 2 << "$32" << 50 << QString();
    QTest::newRow("radius leading blank") << 2 << " 50" << 50 << QString();
    QTest::newRow("sides 3") << 3 << "3" << 4 << q(kSides);
    // All 32 bits set is -1 as a signed 32-bit value, so the row expects the correction to 4 sides
    // and not a conversion error.
    QTest::newRow("sides $FFFFFFFF") << 3 << "$FFFFFFFF" << 4 << q(kSides);
    QTest::newRow("height 149") << 4 << "149" << 150 << q(kHeight);
    QTest::newRow("height int32 min") << 4 << "-2147483648" << 150 << q(kHeight);
    QTest::newRow("height no upper bound") << 4 << "2147483647" << 2147483647 << QString();
  }
  void singleCorrection() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(QString, message);
    // The other four fields keep their defaults, which pass silently, so any message comes from
    // the field under test.
    ParameterTexts texts;
    // The order here must match the field column and the values array below, since one index
    // selects from both.
    std::string* fields[] = {&texts.angleStep, &texts.tickInterval, &texts.radius, &texts.sideCount,
                             &texts.height};
    *fields[field] = text.toStdString();
    const Outcome out = Read(texts);
    const std::int32_t values[] = {out.state.AngleStep, out.state.TickInterval, out.state.Radius,
                                   out.state.SideCount, out.state.PrismHeight};
    QCOMPARE(values[field], expected);
    const std::vector<std::string> expectedMessages =
        message.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{message.toStdString()};
    QCOMPARE(out.messages, expectedMessages);
  }

  void allOutOfRangeInReadingOrder() {
    // Each text is one below its field's minimum, so all five corrections fire in a single read.
    const Outcome out = Read({"0", "9", "19", "3", "149"});
    QCOMPARE(out.messages, (std::vector<std::string>{kAngleLow, kInterval, kRadius, kSides, kHeight}));
  }

  // A message is shown only after its variable holds the corrected value, and
  // before the next field is read.
  void eachMessageSeesItsCorrectionOnly() {
    PrismState state;
    // 77 is neither the entered 19 nor the corrected 20, so seeing it proves the radius had not
    // been stored yet.
    state.Radius = 77;
    std::vector<std::pair<int, int>> seen;  // (AngleStep, Radius) while each box is open
    ReadParameters({"0", "10", "19", "4", "150"}, state,
                   [&](const std::string&) { seen.emplace_back(state.AngleStep, state.Radius); });
    // Angle 0 becomes 1 while the radius is still 77; then 19 becomes 20. The other three texts
    // sit on their minimums and add no entry.
    QCOMPARE(seen, (std::vector<std::pair<int, int>>{{1, 77}, {1, 20}}));
  }

  void conversionErrorKeepsEarlierFieldsOnly() {
    // Every starting value differs from the text entered for it, so a field that was written can
    // be told from one left alone.
    PrismState state;
    state.AngleStep = 5;
    state.TickInterval = 100;
    state.Radius = 60;
    state.SideCount = 6;
    state.PrismHeight = 300;
    std::vector<std::string> messages;
    // The third text fails to convert; 8 and 200 after it are valid, so only stopping at the error
    // keeps 6 and 300.
    QVERIFY_THROWS_EXCEPTION(ConversionError, ReadParameters({"3", "5", "abc", "8", "200"}, state,
                                                            [&](const std::string& m) { messages.push_back(m); }));
    QCOMPARE(state.AngleStep, 3);
    QCOMPARE(state.TickInterval, 10);  // corrected before the error
    QCOMPARE(state.Radius, 60);
    QCOMPARE(state.SideCount, 6);
    QCOMPARE(state.PrismHeight, 300);
    // The local vector hides the namespace of the same name, but kInterval is still found through
    // the using directive.
    QCOMPARE(messages, std::vector<std::string>{kInterval});
  }
};

QTEST_APPLESS_MAIN(ParameterInputTest)
#include "parameter_input_test.moc"
