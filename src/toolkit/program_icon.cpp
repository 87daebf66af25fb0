#include "program_icon.h"

#include <QDir>
#include <QString>

namespace tolmek::toolkit {

QIcon ProgramIcon() {
  QIcon icon;
  const QDir folder(QStringLiteral(":/icons"));
  for (const QString& name : folder.entryList({QStringLiteral("tolmek-*.png")})) icon.addFile(folder.filePath(name));
  return icon;
}

}  // namespace tolmek::toolkit
