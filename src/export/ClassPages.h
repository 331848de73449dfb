// "class.pdf": every student's report page in folder order, in one file,
// for a teacher who prints the class at once. Each student's page is
// painted right after that folder's commands, while the windows still show
// its sample, and goes to the file as it is painted, so that memory does
// not grow with the class.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/ReplaceFiles.h"
#include "export/DescriptorWriter.h"
#include "export/ReportPage.h"

struct ProgramWindows;
struct ResultTexts;

inline constexpr const char* ClassPagesName = "class.pdf";

class ClassPages {
 public:
  // The file is made in `outFolder` (bytes, as the file system takes
  // them), unnamed where the file system allows, and put in place by
  // Finish.
  explicit ClassPages(const std::string& outFolder);
  ~ClassPages();

  // The student's page, from `windows` as the student's commands left them.
  void Add(const ResultTexts& texts, const ProgramWindows& windows);
  // Puts class.pdf in place when it holds a page (and leaves an older one
  // as it was otherwise). Throws std::runtime_error naming the file and the
  // reason when it cannot be written.
  void Finish();

 private:
  void Open();
  void Discard();

  std::string folder_;  // bytes
  std::string path_;    // the folder's class.pdf, bytes
  std::optional<Unit2::FileSteps::Descriptor> dir_;
  std::optional<Unit2::FileSteps::Descriptor> temporary_;
  std::string temporaryName_;
  std::unique_ptr<DescriptorWriter> device_;  // writes to `temporary_`
  std::unique_ptr<ReportBook> book_;
};
