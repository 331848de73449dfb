#include "export/ClassRun.h"

#include <cstdio>

#include <QDir>
#include <QFile>

#include "core/AtomicReplace.h"
#include "export/ClassCsv.h"
#include "export/ClassProgress.h"
#include "export/Export.h"
#include "export/Student.h"
#include "export/StudentFolders.h"
#include "windows/Program.h"

namespace {

void PrintLine(const QString& text) { std::fprintf(stderr, "descstat: %s\n", text.toLocal8Bit().constData()); }

// How many folders ended in each status.
struct ClassTally {
  std::size_t ok = 0, warnings = 0, errors = 0;

  void Count(ClassStatus status) {
    switch (status) {
      case ClassStatus::Ok:
        ++ok;
        break;
      case ClassStatus::Warning:
        ++warnings;
        break;
      case ClassStatus::Error:
        ++errors;
        break;
    }
  }
};

QString Summary(const ClassTally& tally, const QString& table) {
  return QStringLiteral("%1 folders: %2 ok, %3 with warnings, %4 with errors; the class table is %5")
      .arg(tally.ok + tally.warnings + tally.errors)
      .arg(tally.ok)
      .arg(tally.warnings)
      .arg(tally.errors)
      .arg(QDir::toNativeSeparators(table));
}

}  // namespace

int RunClass(int& argc, char** argv, const ClassRequest& request) {
  // As for one export: no window reaches a screen, no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(KeepOnlyCriticalMessages);
  // One program for the run, started afresh for every folder.
  Program program(argc, argv);

  const QString table = QDir(request.OutFolder).filePath(QLatin1String(ClassTableName));
  if (!QDir().mkpath(request.OutFolder)) {
    PrintLine(QStringLiteral("Cannot create the folder %1.").arg(QDir::toNativeSeparators(request.OutFolder)));
    return 1;
  }

  const std::vector<StudentFolder> students = StudentFolders(request.ClassFolder);
  QByteArray csv = ClassCsvHead();
  ClassTally tally;
  {
    ClassProgress progress(students.size());
    for (std::size_t i = 0; i < students.size(); ++i) {
      progress.Show(i, students[i].Name);
      const ClassRow row = MarkStudent(program, students[i], request);
      csv += ClassCsvRecord(row);
      tally.Count(row.Status);
    }
  }

  try {
    Unit2::ReplaceFile(QFile::encodeName(table).constData(), {csv.constData(), static_cast<std::size_t>(csv.size())});
  } catch (const std::exception& error) {
    PrintLine(
        QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(table), QString::fromUtf8(error.what())));
    return 1;
  }
  PrintLine(Summary(tally, table));
  return 0;
}
