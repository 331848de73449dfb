// What the main window's report commands ask of the code that writes the
// results out (the export, above the windows, which hands one in at start):
// the page of a folder's sample, as a PDF file or on a printer. Each runs
// the exercise afresh on the folder, as the export does, so the page is the
// same whatever the windows show.
#pragma once

#include <QByteArray>

#include "core/SampleFolder.h"

class QPagedPaintDevice;

class ReportMaker {
 public:
  virtual ~ReportMaker() = default;

  // Both throw EInOutError when a file step of the exercise fails.
  virtual QByteArray Pdf(const Unit2::SampleFolder& folder) = 0;
  virtual void Print(const Unit2::SampleFolder& folder, QPagedPaintDevice& printer) = 0;
};
