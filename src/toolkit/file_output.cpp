#include "file_output.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tolmek::toolkit {

namespace {

template <typename File>
QString WriteAndClose(File& file, const QByteArray& bytes) {
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size() || !file.flush()) return file.errorString();
  return {};
}

}  // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
  const QFileInfo target(path);
  // Renaming over a device would replace the device itself.
  if (target.exists() && !target.isFile() && !target.isDir()) {
    QFile file(path);
    QString error = WriteAndClose(file, bytes);
    file.close();
    if (error.isEmpty() && file.error() != QFileDevice::NoError) error = file.errorString();
    return error;
  }
  QSaveFile file(path);
  QString error = WriteAndClose(file, bytes);
  if (!error.isEmpty()) {
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace tolmek::toolkit
