#include "export/ResultFiles.h"

#include <QDir>
#include <QFile>

#include "core/ReplaceFiles.h"

// The files are replaced as one set by the core's ReplaceFiles: all are
// written and flushed before the first is renamed into place.
void PlaceResultFiles(const QString& folder, const std::vector<ResultFile>& files) {
  if (!QDir().mkpath(folder)) {
    throw ResultFileError(QStringLiteral("Cannot create the folder %1: not a folder, or no permission")
                              .arg(QDir::toNativeSeparators(folder))
                              .toStdString());
  }
  std::vector<Unit2::NewFile> set;
  for (const ResultFile& file : files) {
    set.push_back({QFile::encodeName(file.Name).toStdString(),
                   {file.Bytes.constData(), static_cast<std::size_t>(file.Bytes.size())}});
  }
  try {
    Unit2::ReplaceFiles(QFile::encodeName(folder).toStdString(), set);
  } catch (const Unit2::FileStepError& error) {
    throw ResultFileError(error.what());
  }
}
