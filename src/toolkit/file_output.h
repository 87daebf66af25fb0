#pragma once
// Writing a file whole or not at all.

#include <QByteArray>
#include <QString>

namespace tolmek::toolkit {

// Writes bytes to path. A regular file (or a new one) is written beside the
// target and renamed over it once every byte is on disk, so a failure leaves
// the target as it was and no half-written file. Anything else that exists
// there (a device, a pipe) is written in place. Returns why it failed, empty
// when it did not.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tolmek::toolkit
