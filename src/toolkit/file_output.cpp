#include "file_output.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tolmek::toolkit {

namespace {

template <typename File>
QString WriteAndClose(File& file, const FileWriter& write) {
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (QString error = write(file); !error.isEmpty()) return error;
  if (!file.flush()) return file.errorString();
  return {};
}

}  // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
  return WriteWholeFile(path, [&bytes](QIODevice& file) {
    return file.write(bytes) == bytes.size() ? QString() : file.errorString();
  });
}

QString WriteWholeFile(const QString& path, const FileWriter& write) {
  const QFileInfo target(path);
  // Renaming over a device would replace the device itself.
  if (target.exists() && !target.isFile() && !target.isDir()) {
    QFile file(path);
    QString error = WriteAndClose(file, write);
    file.close();
    if (error.isEmpty() && file.error() != QFileDevice::NoError) error = file.errorString();
    return error;
  }
  // Destroyed uncommitted, as when write throws, the file beside the target goes.
  QSaveFile file(path);
  QString error = WriteAndClose(file, write);
  if (!error.isEmpty()) {
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace tolmek::toolkit
