// The exercise without windows: the chart, tables, charts window and
// moments commands run once, in that order, on the real windows created
// hidden on a platform that needs no display; their texts and charts are
// written into a folder.
#pragma once

#include <vector>

#include <QString>
#include <QtGlobal>

#include "kit/chart/ChartImage.h"

class Program;
struct ResultTexts;

struct ExportRequest {
  QString Folder;        // of "dann.txt" and "dann.rez", absolute; empty: the current one
  QString ExportFolder;  // where the results go, absolute
  std::vector<ChartImageFormat> Formats;
};

// Returns the exit status: 0 done, 1 a file step failed (its message is on
// stderr, after "descstat: ", and the export folder gets no result files).
// Warnings go to stderr too; nothing goes to stdout.
int RunExport(int& argc, char** argv, const ExportRequest& request);

// The export of one folder on `program`'s windows, as RunExport does it:
// the four commands on request.Folder's sample, then, unless `writeFiles`
// is false, the result files into request.ExportFolder. Returns what the
// windows show; prints nothing. Throws EInOutError when a file step of the
// commands fails, std::exception when the results cannot be written.
ResultTexts ExportSample(Program& program, const ExportRequest& request, bool writeFiles = true);

// Messages that a successful run does not print: only Qt's critical and
// fatal ones reach stderr.
void KeepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext& context, const QString& message);
