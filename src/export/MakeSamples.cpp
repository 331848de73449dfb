#include "export/MakeSamples.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <QFile>
#include <QTemporaryDir>

#include "core/GeneratedSample.h"
#include "core/ReplaceFiles.h"
#include "core/SampleFileNames.h"
#include "export/ClassCsv.h"
#include "export/Export.h"
#include "export/Student.h"
#include "kit/application/ErrorLine.h"
#include "windows/Program.h"

namespace {

constexpr QLatin1StringView StudentPrefix("student");
constexpr int LeastNumberWidth = 2;  // student01, so that names sort as numbers too

void PrintLine(const QString& text) { std::fprintf(stderr, "descstat: %s\n", text.toLocal8Bit().constData()); }

QString StudentName(int student, int count) {
  const int width = std::max(LeastNumberWidth, static_cast<int>(QString::number(count).size()));
  return StudentPrefix + QStringLiteral("%1").arg(student, width, 10, QLatin1Char('0'));
}

// One file replaced as every result file is: written in full, then renamed.
void WriteFile(const std::string& folder, const char* name, const std::string& bytes) {
  const Unit2::NewFile file[] = {{name, bytes}};
  Unit2::ReplaceFiles(folder, file);
}

// The samples of the class, each distinct from the ones before it.
std::vector<std::string> ClassSamples(const SamplesRequest& request) {
  std::vector<std::string> samples;
  std::set<std::string> seen;
  for (int student = 1; student <= request.Count; ++student) {
    for (std::uint64_t attempt = 0;; ++attempt) {
      std::string text = Unit2::GeneratedSampleText(Unit2::GenerateSample(request.Seed, student, attempt));
      if (seen.insert(text).second) {
        samples.push_back(std::move(text));
        break;
      }
    }
  }
  return samples;
}

// Why `folder` may not take the students' folders: it holds something,
// which they could overwrite, or what it holds cannot be seen. Looked at
// by its bytes, which need not be UTF-8.
QString NotNewOrEmpty(const std::string& folder, const QString& shown) {
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), &::closedir);
  if (!listing) {
    if (errno == ENOENT || errno == ENOTDIR) return QString();  // made next, or refused as no folder
    return QStringLiteral("%1 cannot be read: %2").arg(shown, QString::fromLocal8Bit(std::strerror(errno)));
  }
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..")
      return QStringLiteral("%1 is not empty: the students' folders go into a new or empty folder.").arg(shown);
  }
  return QString();
}

}  // namespace

int RunMakeSamples(int& argc, char** argv, const SamplesRequest& request) {
  const QString shown = QFile::decodeName(request.OutFolder.c_str());
  if (const QString problem = NotNewOrEmpty(request.OutFolder, shown); !problem.isEmpty()) {
    PrintLine(problem);
    return 1;
  }
  if (const QString problem = MadeFolder(request.OutFolder); !problem.isEmpty()) {
    PrintLine(problem);
    return 1;
  }

  // The key is the class table of the samples, made by the class run's own
  // routine; it reads each sample in a scratch folder, so that the
  // students' folders get no "dann.rez" and hold nothing but their sample.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(KeepOnlyCriticalMessages);
  Program program(argc, argv);
  const QTemporaryDir scratch;
  const std::vector<std::string> samples = ClassSamples(request);
  QByteArray key = ClassCsvHead();
  try {
    if (!scratch.isValid())
      throw std::runtime_error("Cannot create a scratch folder: " + scratch.errorString().toStdString());
    const ClassRequest marking{std::string(), std::string(), {}, false};
    for (int student = 1; student <= request.Count; ++student) {
      const QString name = StudentName(student, request.Count);
      const std::string& sample = samples[static_cast<std::size_t>(student - 1)];
      const std::string folder = request.OutFolder + '/' + name.toStdString();
      if (const QString problem = MadeFolder(folder); !problem.isEmpty())
        throw std::runtime_error(problem.toStdString());
      WriteFile(folder, Unit2::SampleFileName, sample);
      const std::string scratchFolder = QFile::encodeName(scratch.path()).toStdString();
      WriteFile(scratchFolder, Unit2::SampleFileName, sample);
      key += ClassCsvRecord(FinishStudent(MarkStudent(program, {name, scratchFolder, name.toStdString()}, marking)));
    }
    WriteFile(request.OutFolder, KeyTableName, key.toStdString());
  } catch (const std::exception& error) {
    PrintLine(QString::fromUtf8(UserMessage(error)));
    return 1;
  }
  PrintLine(QStringLiteral("%1 students' folders and %2 written into %3")
                .arg(request.Count)
                .arg(QLatin1String(KeyTableName), shown));
  return 0;
}
