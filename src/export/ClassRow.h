// One row of the class table: a student's folder and its fate.
#pragma once

#include <optional>

#include <QString>

#include "export/ResultTexts.h"

enum class ClassStatus { Ok, Warning, Error };

struct ClassRow {
  QString Folder;  // the student's folder, by its name in the class folder
  ClassStatus Status = ClassStatus::Ok;
  // Why the status is not ok: the error's detail, or the warnings' texts.
  QString Reason;
  // What the windows show for the sample; none when a file step failed.
  std::optional<ResultTexts> Results;
  // With --answers: how many of the student's answers are right; none when
  // the answers file has no row for the folder or its sample failed.
  std::optional<int> Score;
};

// "ok", "warning" or "error".
QString StatusWord(ClassStatus status);
