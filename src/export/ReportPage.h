// The report: the exercise on one A4 page (a second only when the notices
// need room), painted from its layout on any paged device, a PDF writer or
// a printer. The texts are real text in the layout's fonts, so a PDF of it
// can be searched and copied; the charts are the windows' own, drawn as
// vectors.
#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>

#include "export/ReportLayout.h"

class QIODevice;
class QPagedPaintDevice;
class TChart;
struct ResultTexts;

// The charts as the windows drew them, by the names the layout uses.
struct ReportCharts {
  ReportCharts() = default;
  ReportCharts(TChart* distribution, TChart* polygon, TChart* histogram)
      : Distribution(distribution), Polygon(polygon), Histogram(histogram) {}

  TChart* Distribution = nullptr;  // the main window's chart
  TChart* Polygon = nullptr;       // the charts window's
  TChart* Histogram = nullptr;
  // For a report painted on a thread of its own while the charts are
  // drawn on others: called before a chart is painted, returns once no
  // other thread uses it; the charts are then painted as they were
  // prepared (TChart::PrepareForPicture) on the windows' thread. Empty: the
  // report is painted on the windows' thread and prepares each chart itself.
  std::function<void(const TChart&)> WaitUntilFree;
};

// What one report shows.
struct ReportContent {
  const ResultTexts& Texts;
  ReportCharts Charts;
  QString Date;  // the day it is made, as a reader writes it: "31.12.2026"
};

// The page size of the device is kept: the layout's page is scaled to fit
// it, centred. Returns the number of pages. Throws LayoutError for a text
// of the layout that names an unknown result, std::runtime_error when the
// device cannot be painted on.
int PaintReport(QPagedPaintDevice& device, const ReportLayout& layout, const ReportContent& content);

// The report as the bytes of a PDF file.
QByteArray ReportPdf(const ReportLayout& layout, const ReportContent& content);

// Several reports in one PDF, one after another, each on pages of its own
// (a class's pages in folder order): each report is painted as it is
// added, from the windows as they are then, and its pages go to the device
// as they are painted, so that nothing grows with the number of reports.
class ReportBook {
 public:
  // `device` is open for writing and outlives the book.
  ReportBook(QIODevice& device, ReportLayout layout, const QString& title);
  ~ReportBook();
  ReportBook(const ReportBook&) = delete;
  ReportBook& operator=(const ReportBook&) = delete;

  // Throws as PaintReport does.
  void Add(const ReportContent& content);
  // Ends the document; the book takes nothing more.
  void Finish();
  int Pages() const { return pages_; }

 private:
  struct Pdf;
  ReportLayout layout_;
  std::unique_ptr<Pdf> pdf_;
  int pages_ = 0;
};

// Today's date in the report's form.
QString ReportDate();
