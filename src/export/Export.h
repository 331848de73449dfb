// The exercise without windows: the chart, tables, charts window and
// moments commands run once, in that order, on the real windows created
// hidden on a platform that needs no display; their texts and charts are
// written into a folder.
#pragma once

#include <string>
#include <vector>

#include "kit/chart/ChartImage.h"

struct ExportRequest {
  // Paths as the file system takes them, byte for byte as the user gave them.
  std::string Folder;        // of "dann.txt" and "dann.rez", absolute; empty: the current one
  std::string ExportFolder;  // where the results go, absolute
  std::vector<ChartImageFormat> Formats;
  bool Report = true;  // "report.pdf" too
};

// Returns the exit status: 0 done, 1 a file step failed or "dann.txt"
// changed between the commands (the message is on stderr, after
// "descstat: ", and the export folder keeps its old results).
// Warnings go to stderr too; nothing goes to stdout.
// `argc` and `argv` are the toolkit's: the program's name alone.
int RunExport(int& argc, char** argv, const ExportRequest& request);
