#include "export/ResultFiles.h"

#include <QDir>
#include <QSaveFile>
#include <memory>

namespace {

ResultFileError Failed(const QString& what, const QString& path, const QString& reason) {
  return ResultFileError(QStringLiteral("Cannot %1 %2: %3").arg(what, QDir::toNativeSeparators(path), reason).toStdString());
}

}  // namespace

// QSaveFile writes to a temporary file beside its target and renames it
// over the target on commit; one left uncommitted removes its temporary
// file when it is destroyed. A rename does not fail for want of room, so
// once every file is written the commits are all but certain; should one
// fail still, the files renamed before it keep their new contents.
void PlaceResultFiles(const QString& folder, const std::vector<ResultFile>& files) {
  if (!QDir().mkpath(folder)) throw Failed(QStringLiteral("create the folder"), folder, QStringLiteral("not a folder, or no permission"));
  const QDir dir(folder);
  std::vector<std::unique_ptr<QSaveFile>> written;
  for (const ResultFile& file : files) {
    auto& saved = written.emplace_back(std::make_unique<QSaveFile>(dir.filePath(file.Name)));
    saved->setDirectWriteFallback(false);
    if (!saved->open(QIODevice::WriteOnly) || saved->write(file.Bytes) != file.Bytes.size() || !saved->flush()) {
      throw Failed(QStringLiteral("write"), saved->fileName(), saved->errorString());
    }
  }
  for (auto& saved : written) {
    if (!saved->commit()) throw Failed(QStringLiteral("write"), saved->fileName(), saved->errorString());
  }
}
