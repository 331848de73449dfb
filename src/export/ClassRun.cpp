#include "export/ClassRun.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <future>
#include <malloc.h>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <QDir>
#include <QFile>
#include <QSet>

#include "core/ReplaceFiles.h"
#include "export/ClassAnswers.h"
#include "export/ClassCsv.h"
#include "export/ClassPages.h"
#include "export/ClassProgress.h"
#include "export/Export.h"
#include "export/Student.h"
#include "export/StudentFolders.h"
#include "kit/TaskThreads.h"
#include "kit/application/ErrorLine.h"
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

// Folders whose files are still being encoded and placed: enough threads
// to keep up with the windows (a folder's PNGs take a few times as long as
// drawing it), and one thread of the machine left to them.
constexpr unsigned MostPendingFolders = 2;

std::size_t PendingFolders() {
  const unsigned processors = std::thread::hardware_concurrency();
  return std::clamp(processors > 1 ? processors - 1 : 1u, 1u, MostPendingFolders);
}

// A folder's images are freed on another thread than the one that made
// them, between the windows' smaller allocations; the pages they leave free
// in the middle of the heap go back to the system after each folder, so
// that the process does not keep the largest mix it ever had.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
  ::malloc_trim(0);
#endif
}

QString Summary(const ClassTally& tally, const QString& table) {
  return QStringLiteral("%1 folders: %2 ok, %3 with warnings, %4 with errors; the class table is %5")
      .arg(tally.ok + tally.warnings + tally.errors)
      .arg(tally.ok)
      .arg(tally.warnings)
      .arg(tally.errors)
      .arg(QDir::toNativeSeparators(table));
}

}  // namespace

QString MadeFolder(const std::string& folder) {
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (!failed && std::filesystem::is_directory(folder, failed)) return QString();
  return QStringLiteral("Cannot create the folder %1: %2")
      .arg(QFile::decodeName(folder.c_str()),
           QString::fromLocal8Bit(failed ? failed.message().c_str() : "not a folder"));
}

int RunClass(int& argc, char** argv, const ClassRequest& request) {
  // As for one export: no window reaches a screen, no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(KeepOnlyCriticalMessages);
  // One program for the run, started afresh for every folder.
  Program program(argc, argv);

  const QString out = QFile::decodeName(request.OutFolder.c_str());
  const QString table = QDir(out).filePath(QLatin1String(ClassTableName));
  if (const QString problem = MadeFolder(request.OutFolder); !problem.isEmpty()) {
    PrintLine(problem);
    return 1;
  }

  // The answers are read before the run: a file that cannot be used stops
  // it before any folder is done.
  std::optional<ClassAnswers> answers;
  if (!request.AnswersFile.empty()) {
    answers.emplace(request.AnswersFile, request.FewerDecimals);
    if (!answers->Usable()) {
      for (const QString& problem : answers->Problems()) PrintLine(problem);
      return 1;
    }
  }

  const std::vector<StudentFolder> students = StudentFolders(request.ClassFolder);
  // Names that read alike lie side by side: an answers row for one of
  // them could be anyone's.
  QSet<QString> ambiguous;
  for (std::size_t i = 1; i < students.size(); ++i)
    if (students[i].Name == students[i - 1].Name) ambiguous.insert(students[i].Name);
  // Every page of the class in folder order, painted as each folder is done.
  std::unique_ptr<ClassPages> pages;
  if (request.WriteResults && request.Report) pages = std::make_unique<ClassPages>(request.OutFolder);
  QString pagesFailed;
  QByteArray csv = ClassCsvHead(answers.has_value());
  ClassTally tally;
  const auto record = [&](const ClassRow& row) {
    csv += ClassCsvRecord(row, answers.has_value());
    tally.Count(row.Status);
  };
  {
    // A folder's PNGs are encoded and its files placed on a thread of
    // their own while the windows go on with the next folders; rows are
    // recorded in folder order, and only a few folders are ever pending,
    // so memory does not grow with the class.
    std::deque<std::future<ClassRow>> pending;
    const std::size_t mostPending = PendingFolders();
    // Threads that live as long as the run, so that their memory is reused
    // folder after folder rather than taken afresh by new threads.
    TaskThreads workers(static_cast<unsigned>(mostPending));
    ClassProgress progress(students.size());
    for (std::size_t i = 0; i < students.size(); ++i) {
      progress.Show(i, students[i].Name);
      auto work = std::make_shared<StudentWork>(MarkStudent(program, students[i], request));
      // On the folder's own sample, which the program holds until the next folder.
      if (answers && ambiguous.contains(students[i].Name)) {
        answers->SkipAmbiguous(students[i].Name);
      } else if (answers) {
        const bool hasSample = work->Row.Status != ClassStatus::Error;
        work->Row.Score = answers->Mark(students[i].Name, hasSample ? &program.Sample() : nullptr);
      }
      if (pages && work->Row.Results) {
        try {
          pages->Add(*work->Row.Results, program.Windows());
        } catch (const std::exception& error) {
          pagesFailed = QFile::decodeName(UserMessage(error));
          pages.reset();
        }
      }
      auto row = std::make_shared<std::promise<ClassRow>>();
      pending.push_back(row->get_future());
      if (work->Results.empty()) {
        row->set_value(std::move(work->Row));
      } else {
        workers.Run([work, row] { row->set_value(FinishStudent(std::move(*work))); });
      }
      while (pending.size() > mostPending) {
        record(pending.front().get());
        pending.pop_front();
        GiveBackFreedMemory();
      }
    }
    for (std::future<ClassRow>& row : pending) record(row.get());
  }

  std::vector<Unit2::NewFile> files{{ClassTableName, {csv.constData(), static_cast<std::size_t>(csv.size())}}};
  QByteArray marks;
  if (answers) {
    answers->Finish();
    for (const QString& problem : answers->Problems()) PrintLine(problem);
    marks = answers->MarksCsv();
    files.push_back({MarksTableName, {marks.constData(), static_cast<std::size_t>(marks.size())}});
  }
  try {
    Unit2::ReplaceFiles(request.OutFolder, files);
  } catch (const std::exception& error) {
    PrintLine(QFile::decodeName(UserMessage(error)));  // names the file and the system's reason
    return 1;
  }
  if (pages) {
    try {
      pages->Finish();
    } catch (const std::exception& error) {
      pagesFailed = QFile::decodeName(UserMessage(error));
    }
  }
  if (!pagesFailed.isEmpty()) {
    PrintLine(pagesFailed);  // class.csv is written; the pages are not
    return 1;
  }
  PrintLine(Summary(tally, table));
  if (answers) {
    PrintLine(QStringLiteral("the answers are marked in %2 (folders marked: %1)")
                  .arg(answers->MarkedFolders())
                  .arg(QDir::toNativeSeparators(QDir(out).filePath(QLatin1String(MarksTableName)))));
  }
  return 0;
}
