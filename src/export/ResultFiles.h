// Placing the export's result files in a folder as one set: afterwards the
// folder holds the complete old set or the complete new one, whatever
// fails and whenever the process is stopped, and two runs on one folder
// never interleave (the second waits for the first). A class of folders
// calls it once per folder. How it is done: core/ResultSet.h.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

struct ResultFile {
  QString Name;  // in the folder: one of ExportResultNames()
  QByteArray Bytes;
};

class ResultFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* SummaryResultName = "summary.json";
inline constexpr const char* TablesResultName = "tables.csv";
// The charts' files are "NAME.SUFFIX", a name of these and a format's suffix.
inline constexpr const char* ChartResultNames[] = {"distribution", "polygon", "histogram"};
// The page to hand in (the format word "report").
inline constexpr const char* ReportResultName = "report.pdf";

// Every name an export may write: the two texts, each chart in each
// format and the report. A name of these that the new set does not hold goes with the old
// set, so that every result in the folder comes from one run.
const std::vector<std::string>& ExportResultNames();

// Places `files` in `folder` (a path as the file system takes it, bytes),
// creating it and the folders above it when missing. Throws
// ResultFileError naming the file or folder that failed and the system's
// reason; the old set is then whole.
void PlaceResultFiles(const std::string& folder, const std::vector<ResultFile>& files);
