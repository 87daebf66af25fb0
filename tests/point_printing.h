#pragma once
// Projected points as a failed comparison prints them.

#include <QString>
#include <QTest>

#include "prism_types.h"

namespace QTest {
template <>
inline char* toString(const tolmek::Point2& p) {
  return qstrdup(qPrintable(QString("(%1, %2)").arg(p.u).arg(p.v)));
}
}  // namespace QTest
