/*
 * Makes one folder's report as PDF bytes or on a paged device; both ways run the exercise through
 * WithReport and differ only in the callable that gets the page.
 */
#include "export/FolderReport.h"

#include <QPagedPaintDevice>

#include "export/ExerciseResults.h"
#include "export/ReportLayout.h"
#include "export/ReportPage.h"
#include "export/ResultTexts.h"
#include "windows/FreshWindows.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

namespace {

// Runs the exercise on fresh windows and hands its page to `write`.
template <class Write>
auto WithReport(const Unit2::SampleFolder& folder, Write write) {
  // Must outlive the call of `write`: the content points at the charts of these windows.
  const FreshWindows fresh;
  TForm1& form1 = *fresh.Windows().Form1;
  TForm3& form3 = *fresh.Windows().Form3;
  // RunExercise reads the sample from Form1's folder, so the folder is set first.
  form1.SetFolder(folder);
  // A failed file step throws here, before `write` runs, so nothing is painted.
  const ResultTexts texts = RunExercise(fresh.Windows(), fresh.Sample());
  const ReportContent content{texts, {form1.Chart1, form3.Chart1, form3.Chart2}, ReportDate()};
  return write(LoadReportLayout(), content);
}

}  // namespace

QByteArray FolderReport::Pdf(const Unit2::SampleFolder& folder) {
  return WithReport(
      folder, [](const ReportLayout& layout, const ReportContent& content) { return ReportPdf(layout, content); });
}

void FolderReport::Print(const Unit2::SampleFolder& folder, QPagedPaintDevice& printer) {
  WithReport(folder, [&printer](const ReportLayout& layout, const ReportContent& content) {
    return PaintReport(printer, layout, content);
  });
}
