// The report commands of the windows: the exercise run afresh on the
// folder's sample, on windows of its own (so the page is the one --export
// writes, whatever the user's windows hold), and its page as a PDF file or
// on a printer.
#pragma once

#include "windows/ReportMaker.h"

class FolderReport : public ReportMaker {
 public:
  QByteArray Pdf(const Unit2::SampleFolder& folder) override;
  void Print(const Unit2::SampleFolder& folder, QPagedPaintDevice& printer) override;
};
