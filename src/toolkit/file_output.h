#pragma once
// Writing a file whole or not at all.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

namespace tolmek::toolkit {

// Writes bytes to path. A regular file (or a new one) is written beside the
// target and renamed over it once every byte is on disk, so a failure leaves
// the target as it was and no half-written file. Anything else that exists
// there (a device, a pipe) is written in place. Returns why it failed, empty
// when it did not.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// The same for a file made piece by piece, too large to hold at once: write
// gets the file open for writing and returns why it failed (empty when it did
// not). What it throws leaves the target as it was, too.
using FileWriter = std::function<QString(QIODevice& file)>;
QString WriteWholeFile(const QString& path, const FileWriter& write);

}  // namespace tolmek::toolkit
