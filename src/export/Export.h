// The exercise without windows: the chart, tables, charts window and
// moments commands run once, in that order, on the real windows created
// hidden on a platform that needs no display; their texts and charts are
// written into a folder.
#pragma once

#include <vector>

#include <QString>

#include "kit/chart/ChartImage.h"

struct ExportRequest {
  QString Folder;        // of "dann.txt" and "dann.rez", absolute; empty: the current one
  QString ExportFolder;  // where the results go, absolute
  std::vector<ChartImageFormat> Formats;
  bool Report = true;  // "report.pdf" too
};

// Returns the exit status: 0 done, 1 a file step failed (its message is on
// stderr, after "descstat: ", and the export folder gets no result files).
// Warnings go to stderr too; nothing goes to stdout.
int RunExport(int& argc, char** argv, const ExportRequest& request);
