// The report: the exercise on one A4 page (a second only when the notices
// need room), painted from its layout on any paged device, a PDF writer or
// a printer. The texts are real text in the layout's fonts, so a PDF of it
// can be searched and copied; the charts are the windows' own, drawn as
// vectors.
#pragma once

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;
class TChart;
struct ReportLayout;
struct ResultTexts;

// The charts as the windows drew them, by the names the layout uses.
struct ReportCharts {
  TChart* Distribution = nullptr;  // the main window's chart
  TChart* Polygon = nullptr;       // the charts window's
  TChart* Histogram = nullptr;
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

// Today's date in the report's form.
QString ReportDate();
