#include "export/Student.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/EInOutError.h"
#include "core/SampleFacts.h"
#include "export/ClassPages.h"
#include "export/ClassReasons.h"
#include "windows/NoticeTexts.h"
#include "windows/Program.h"
#include "windows/Unit1.h"

namespace {

void Fail(ClassRow& row, const std::exception& error, const QStringList& details = {}) {
  row.Status = ClassStatus::Error;
  row.Reason = ErrorReason(error, details);
  row.Results.reset();
}

// A folder named like one of the class's own files in OUT: its results
// folder would stand where that file goes, and the class table could not
// be written at the end.
bool NamedLikeAClassFile(const std::string& name) {
  return name == ClassTableName || name == MarksTableName || name == ClassPagesName;
}

}  // namespace

StudentWork MarkStudent(Program& program, const StudentFolder& student, const ClassRequest& request) {
  StudentWork work;
  work.Row.Folder = student.Name;
  work.ResultsFolder = request.OutFolder + '/' + student.NameBytes;
  try {
    if (request.WriteResults && NamedLikeAClassFile(student.NameBytes)) {
      throw std::runtime_error("The folder is named like the class's own file " + student.NameBytes +
                               " beside its results: rename the folder to mark it.");
    }
    program.StartAfresh();
    ResultTexts texts = RunSample(program, student.Path);
    work.Row.Status = texts.Warnings.isEmpty() ? ClassStatus::Ok : ClassStatus::Warning;
    work.Row.Reason = WarningReason(texts);
    if (request.WriteResults) work.Results = DrawResults(texts, program, request.Formats, request.Report);
    work.Row.Results = std::move(texts);
  } catch (const Unit2::EInOutError& error) {
    // Where and why, with the folder's path, as the export says it.
    Fail(work.Row, error, {NoticeTexts::ReadFault(Unit2::DescribeReadFault(error, program.Windows().Form1->Folder()))});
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
