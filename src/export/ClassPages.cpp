#include "export/ClassPages.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <utility>

#include "export/ExerciseResults.h"
#include "export/ReportLayout.h"
#include "export/ResultTexts.h"

using namespace Unit2;

// The folder and the file are reached by their bytes, which need not be
// UTF-8, and the file is placed as every result file is: written beside
// the old one (unnamed where the file system allows, so that a killed run
// leaves nothing), flushed, and renamed over it.
ClassPages::ClassPages(const std::string& outFolder)
    : folder_(outFolder), path_(FileSteps::Join(outFolder, ClassPagesName)) {}

ClassPages::~ClassPages() { Discard(); }

void ClassPages::Open() {
  dir_.emplace(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir_->Get() < 0) throw FileStepError("open the folder", folder_, errno);
  // A name that may not be replaced is refused before the first page.
  FileSteps::CheckTarget(dir_->Get(), ClassPagesName, path_);
  if (std::optional<FileSteps::Descriptor> unnamed = FileSteps::CreateUnnamed(dir_->Get())) {
    temporary_.emplace(std::move(*unnamed));
  } else {
    auto [file, name] = FileSteps::CreateTemporary(dir_->Get(), ClassPagesName, path_);
    temporary_.emplace(std::move(file));
    temporaryName_ = std::move(name);
  }
  device_ = std::make_unique<DescriptorWriter>(temporary_->Get());
}

void ClassPages::Add(const ResultTexts& texts, const ProgramWindows& windows) {
  if (!book_) {
    Open();
    book_ = std::make_unique<ReportBook>(*device_, LoadReportLayout(), QStringLiteral("class"));
  }
  try {
    book_->Add({texts, ReportChartsOf(windows), ReportDate()});
  } catch (const std::exception&) {
    // A page that could not be written out says why, with the file.
    if (device_->ErrorNumber() != 0) throw FileStepError("write", path_, device_->ErrorNumber());
    throw;
  }
}

void ClassPages::Finish() {
  if (!book_) return;  // no student's page: nothing to write
  book_->Finish();
  book_.reset();
  if (!device_->Flush()) {
    const int failed = device_->ErrorNumber();
    Discard();
    throw FileStepError("write", path_, failed);
  }
  device_.reset();
  FileSteps::Descriptor file = std::move(*temporary_);
  temporary_.reset();
  FileSteps::PlaceStreamed(dir_->Get(), std::move(file), std::exchange(temporaryName_, {}), ClassPagesName, path_);
}

// Removes the temporary file of pages not placed (an unnamed one goes
// with its descriptor).
void ClassPages::Discard() {
  book_.reset();
  device_.reset();
  if (dir_ && !temporaryName_.empty()) ::unlinkat(dir_->Get(), temporaryName_.c_str(), 0);
  temporary_.reset();
  temporaryName_.clear();
}
