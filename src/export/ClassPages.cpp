#include "export/ClassPages.h"

#include <stdexcept>

#include <QDir>
#include <QFile>

#include "export/ExerciseResults.h"
#include "export/ReportLayout.h"
#include "export/ResultTexts.h"

namespace {

std::runtime_error CannotWrite(const QSaveFile& file) {
  return std::runtime_error(
      QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()).toLocal8Bit().toStdString());
}

}  // namespace

ClassPages::ClassPages(const std::string& outFolder)
    : file_(QDir(QFile::decodeName(outFolder.c_str())).filePath(QLatin1String(ClassPagesName))) {}

ClassPages::~ClassPages() = default;

void ClassPages::Add(const ResultTexts& texts, const ProgramWindows& windows) {
  if (!book_) {
    if (!file_.open(QIODevice::WriteOnly)) throw CannotWrite(file_);
    book_ = std::make_unique<ReportBook>(file_, LoadReportLayout(), QStringLiteral("class"));
  }
  book_->Add({texts, ReportChartsOf(windows), ReportDate()});
}

void ClassPages::Finish() {
  if (!book_) return;  // no student's page: nothing to write
  book_->Finish();
  book_.reset();
  if (!file_.commit()) throw CannotWrite(file_);
}
