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
};

// "ok", "warning" or "error".
QString StatusWord(ClassStatus status);
