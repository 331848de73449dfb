#include "export/ClassAnswers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "export/Marks.h"

ClassAnswers::ClassAnswers(const std::string& path, bool fewerDecimals)
    : name_(QFileInfo(QFile::decodeName(path.c_str())).fileName()), options_{fewerDecimals}, marks_(MarksCsvHead()) {
  QFile file(QFile::decodeName(path.c_str()));
  if (!file.open(QIODevice::ReadOnly)) {
    usable_ = false;
    problems_ << QStringLiteral("cannot be read: %1").arg(file.errorString());
    return;
  }
  file_ = ReadAnswersCsv(file.readAll());
  usable_ = file_.Usable;
  problems_ = file_.Problems;
  for (std::size_t i = 0; i < file_.Rows.size(); ++i) rowOfFolder_.emplace(file_.Rows[i].Folder, i);
  reached_.assign(file_.Rows.size(), false);
}

std::optional<int> ClassAnswers::Mark(const QString& folder, const Unit2::SampleState* sample) {
  const auto found = rowOfFolder_.find(folder);
  if (found == rowOfFolder_.end()) return std::nullopt;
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

void ClassAnswers::Finish() {
  for (std::size_t i = 0; i < file_.Rows.size(); ++i)
    if (!reached_[i]) problems_ << MissingFolderProblem(file_.Rows[i]);
}

QStringList ClassAnswers::Problems() const {
  QStringList lines;
  for (const QString& problem : problems_) lines << QStringLiteral("%1: %2").arg(name_, problem);
  return lines;
}
