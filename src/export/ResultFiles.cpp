#include "export/ResultFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

ResultFileError Failed(const QString& what, const QString& path, const QString& reason) {
  return ResultFileError(
      QStringLiteral("Cannot %1 %2: %3").arg(what, QDir::toNativeSeparators(path), reason).toStdString());
}

}  // namespace

// Each file goes to a temporary file in the folder, is flushed to the disk
// and closed; only when all are written are they renamed over their names.
// A rename replaces the directory entry, so a link standing under a name is
// replaced, and the file it points to is never written. A rename does not
// fail for want of room, so once every file is written the renames are all
// but certain; should one fail still, the files renamed before it keep
// their new contents. Temporary files not renamed are removed.
void PlaceResultFiles(const QString& folder, const std::vector<ResultFile>& files) {
  if (!QDir().mkpath(folder))
    throw Failed(QStringLiteral("create the folder"), folder, QStringLiteral("not a folder, or no permission"));
  const QDir dir(folder);
  std::vector<std::unique_ptr<QTemporaryFile>> written;
  for (const ResultFile& file : files) {
    auto& temporary = written.emplace_back(
        std::make_unique<QTemporaryFile>(dir.filePath(QStringLiteral(".%1.XXXXXX").arg(file.Name))));
    const QString target = dir.filePath(file.Name);
    if (!temporary->open() || temporary->write(file.Bytes) != file.Bytes.size() || !temporary->flush() ||
        ::fsync(temporary->handle()) != 0) {
      throw Failed(QStringLiteral("write"), target, temporary->errorString());
    }
    temporary->close();
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const QString target = dir.filePath(files[i].Name);
    if (::rename(QFile::encodeName(written[i]->fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
      throw Failed(QStringLiteral("write"), target, QString::fromLocal8Bit(std::strerror(errno)));
    }
    written[i]->setAutoRemove(false);  // it is the result now
  }
}
