#include "export/Student.h"

#include <exception>
#include <utility>

#include <QDir>

#include "export/ClassReasons.h"
#include "export/Export.h"
#include "windows/Program.h"

namespace {

constexpr QLatin1StringView ReasonSeparator("; ");

}  // namespace

ClassRow MarkStudent(Program& program, const StudentFolder& student, const ClassRequest& request) {
  ClassRow row;
  row.Folder = student.Name;
  try {
    program.StartAfresh();
    const ExportRequest exported{student.Path, QDir(request.OutFolder).filePath(student.Name), request.Formats};
    ResultTexts texts = ExportSample(program, exported, request.WriteResults);
    const QStringList warnings = WarningReasons(texts, program.Sample());
    row.Status = warnings.isEmpty() ? ClassStatus::Ok : ClassStatus::Warning;
    row.Reason = warnings.join(ReasonSeparator);
    row.Results = std::move(texts);
  } catch (const std::exception& error) {
    row.Status = ClassStatus::Error;
    row.Reason = ErrorReason(error);
  }
  return row;
}
