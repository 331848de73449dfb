#include "export/Student.h"

#include <exception>
#include <utility>

#include <QDir>

#include "export/ClassReasons.h"
#include "windows/Program.h"

namespace {

constexpr QLatin1StringView ReasonSeparator("; ");

void Fail(ClassRow& row, const std::exception& error) {
  row.Status = ClassStatus::Error;
  row.Reason = ErrorReason(error);
  row.Results.reset();
}

}  // namespace

StudentWork MarkStudent(Program& program, const StudentFolder& student, const ClassRequest& request) {
  StudentWork work;
  work.Row.Folder = student.Name;
  work.ResultsFolder = QDir(request.OutFolder).filePath(student.Name);
  try {
    program.StartAfresh();
    ResultTexts texts = RunSample(program, student.Path);
    const QStringList warnings = WarningReasons(texts, program.Sample());
    work.Row.Status = warnings.isEmpty() ? ClassStatus::Ok : ClassStatus::Warning;
    work.Row.Reason = warnings.join(ReasonSeparator);
    if (request.WriteResults) work.Results = DrawResults(texts, program, request.Formats);
    work.Row.Results = std::move(texts);
  } catch (const std::exception& error) {
    Fail(work.Row, error);
    work.Results.clear();
  }
  return work;
}

ClassRow FinishStudent(StudentWork work) {
  if (!work.Results.empty()) {
    try {
      PlaceDrawnResults(work.ResultsFolder, std::move(work.Results));
    } catch (const std::exception& error) {
      Fail(work.Row, error);
    }
  }
  return std::move(work.Row);
}
