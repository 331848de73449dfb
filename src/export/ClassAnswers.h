// The students' own answers in a class run (--answers): read once before
// the run, each folder's row marked on that folder's sample as the run
// reaches it, and after the run marks.csv and what the answers file got
// wrong, each problem naming its row and column.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/AnswerCheck.h"
#include "core/Unit2.h"
#include "export/AnswersCsv.h"

class ClassAnswers {
 public:
  // `path` as the file system takes it.
  ClassAnswers(const std::string& path, bool fewerDecimals);

  // False when nothing can be marked: the file cannot be read or has no
  // folder column (Problems() says why).
  bool Usable() const { return usable_; }

  // Marks the row of `folder` on `sample`, as SortSample left it; a null
  // sample is a folder whose sample could not be read, whose answers are
  // listed unmarked. Returns the score, none when the file has no row for
  // the folder or the folder has no sample.
  std::optional<int> Mark(const QString& folder, const Unit2::SampleState* sample);
  // For a name that more than one folder reads as (their names differ in
  // bytes that are no UTF-8): its row, if any, is marked for none of them.
  void SkipAmbiguous(const QString& folder);

  // After the last folder: the rows whose folder the class lacks.
  void Finish();

  QByteArray MarksCsv() const { return marks_; }
  // Each a line for stderr, led by the answers file's name.
  QStringList Problems() const;
  int MarkedFolders() const { return marked_; }

 private:
  QString name_;  // the file's name as the teacher knows it
  bool usable_ = true;
  AnswersFile file_;
  Unit2::CheckOptions options_;
  std::map<QString, std::size_t> rowOfFolder_;
  std::vector<bool> reached_;  // by row: the run met its folder
  QStringList problems_;
  QByteArray marks_;
  int marked_ = 0;
};
