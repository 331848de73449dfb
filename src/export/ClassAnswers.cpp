/*
 * Matches the rows of the answers file to the folders of a class run. The constructor reads the
 * file once and indexes its rows by folder name; Mark and SkipAmbiguous look a folder up there and
 * set its flag in reached_, while marks and problems pile up in the order of the calls. Finish
 * must come after the last folder, since it reports every row whose flag is still unset.
 */
#include "export/ClassAnswers.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "export/Marks.h"

ClassAnswers::ClassAnswers(const std::string& path, bool fewerDecimals)
    : name_(QFileInfo(QFile::decodeName(path.c_str())).fileName()), options_{fewerDecimals}, marks_(MarksCsvHead()) {
  // Opened by its bytes, which need not be UTF-8.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    usable_ = false;
    problems_ << QStringLiteral("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return;
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {  // takes the descriptor over
    ::close(fd);
    usable_ = false;
    problems_ << QStringLiteral("cannot be read: %1").arg(file.errorString());
    return;
  }
  file_ = ReadAnswersCsv(file.readAll());
  usable_ = file_.Usable;
  // The reader's problems come first and later ones are added behind them. After an early return
  // above, the index is empty, so Mark finds no row and never touches reached_.
  problems_ = file_.Problems;
  for (std::size_t i = 0; i < file_.Rows.size(); ++i) rowOfFolder_.emplace(file_.Rows[i].Folder, i);
  reached_.assign(file_.Rows.size(), false);
}

std::optional<int> ClassAnswers::Mark(const QString& folder, const Unit2::SampleState* sample) {
  const auto found = rowOfFolder_.find(folder);
  if (found == rowOfFolder_.end()) return std::nullopt;
  // Set before the sample is looked at, so that Finish does not report a folder with a failed
  // sample as missing.
  reached_[found->second] = true;
  const AnswerRow& row = file_.Rows[found->second];
  if (sample == nullptr) {
    marks_ += MarksCsvRecords(UnmarkedAnswers(row));
    return std::nullopt;
  }
  const StudentMarks marks = MarkAnswers(Unit2::AnswerKey(sample->SortedGrid), row, options_);
  problems_ << UnreadableProblems(marks, row);
  marks_ += MarksCsvRecords(marks);
  ++marked_;
  return marks.Right;
}

void ClassAnswers::SkipAmbiguous(const QString& folder) {
  const auto found = rowOfFolder_.find(folder);
  // With three folders of one name, the first call reports the row and the next two return here.
  if (found == rowOfFolder_.end() || reached_[found->second]) return;
  reached_[found->second] = true;
  problems_ << QStringLiteral(
                   "row %1, column folder: \"%2\" is what more than one folder's name reads as (they differ in "
                   "bytes that are no UTF-8); the row is not marked")
                   .arg(QString::number(file_.Rows[found->second].Row), folder);
}

void ClassAnswers::Finish() {
  for (std::size_t i = 0; i < file_.Rows.size(); ++i)
    if (!reached_[i]) problems_ << MissingFolderProblem(file_.Rows[i]);
}

QStringList ClassAnswers::Problems() const {
  QStringList lines;
  for (const QString& problem : problems_) lines << QStringLiteral("%1: %2").arg(name_, problem);
  return lines;
}
