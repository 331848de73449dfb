#include "export/Student.h"

#include <exception>
#include <utility>

#include <QFile>

#include "core/EInOutError.h"
#include "export/ClassReasons.h"
#include "windows/Program.h"
#include "windows/Unit1.h"

namespace {

void Fail(ClassRow& row, const std::exception& error, const QStringList& notices = {}) {
  row.Status = ClassStatus::Error;
  row.Reason = ErrorReason(error, notices);
  row.Results.reset();
}

}  // namespace

StudentWork MarkStudent(Program& program, const StudentFolder& student, const ClassRequest& request) {
  StudentWork work;
  work.Row.Folder = student.Name;
  work.ResultsFolder = request.OutFolder + '/' + QFile::encodeName(student.Name).toStdString();
  try {
    program.StartAfresh();
    ResultTexts texts = RunSample(program, student.Path);
    work.Row.Status = texts.Warnings.isEmpty() ? ClassStatus::Ok : ClassStatus::Warning;
    work.Row.Reason = WarningReason(texts);
    if (request.WriteResults) work.Results = DrawResults(texts, program, request.Formats);
    work.Row.Results = std::move(texts);
  } catch (const Unit2::EInOutError& error) {
    // Where and why, as the notice line says it.
    Fail(work.Row, error, program.Windows().Form1->Notices());
    work.Results.clear();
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
